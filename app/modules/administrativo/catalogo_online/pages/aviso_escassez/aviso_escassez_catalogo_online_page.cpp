/*
 * Shows the form for the low-stock notice: a switch, the stock margin, the entry that opens the
 * product choice and a preview. The constructor builds the widgets once, and refresh then brings
 * them in line with the controller, at the start, after loading, on each click of the switch and
 * whenever the controller signals a change. The switch writes to the store at once, but the margin
 * stays in its field until the form's onSaved step. The margin's text is formatted as it is typed
 * and read back by the controller's lerMargem.
 */
#include "app/modules/administrativo/catalogo_online/pages/aviso_escassez/aviso_escassez_catalogo_online_page.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "app/modules/administrativo/catalogo_online/components/catalogo_online_entrada_produtos.h"
#include "app/modules/administrativo/catalogo_online/components/catalogo_online_preview.h"
#include "app/modules/administrativo/catalogo_online/components/catalogo_online_textos.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/buttons/center_box.h"
#include "app/shared/components/dialogs/ajuda_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/masked/text_input_formatter.h"

namespace aviso_escassez_catalogo_online_page {

// Reformats the whole text on each edit and puts the cursor at the end. Commas and points are let
// through because the formatted text may already hold separators; an edit bringing in another
// character, such as a pasted "12a", is dropped whole and the former text stays.
class MargemInputFormatter : public TextInputFormatter {
public:
    TextEditingValue formatEditUpdate(const TextEditingValue& antes, const TextEditingValue& novo) override {
        for (const QChar c : novo.text)
            if (!c.isDigit() && c != QLatin1Char(',') && c != QLatin1Char('.')) return antes;
        return TextEditingValue::atEnd(AvisoEscassezCatalogoOnlinePage::formatarMargem(novo.text));
    }
};

QString aspas(const QString& texto) { return QStringLiteral("\u201C") + texto + QStringLiteral("\u201D"); }

}  // namespace aviso_escassez_catalogo_online_page

// Keeps the digits alone, so separators carry no value: "1.2345" is taken as 12345 and "1,5" as
// 15. The margin typed is therefore a whole number.
QString AvisoEscassezCatalogoOnlinePage::formatarMargem(const QString& digitado) {
    QString digitos;
    for (const QChar c : digitado)
        if (c.isDigit()) digitos += c;
    // An empty result lets the user clear the field; going on would turn no digits into 0 and the
    // field could not be left blank.
    if (digitos.isEmpty()) return QString();
    // Beyond what a double holds exactly the field is past its maximum anyway.
    return DoubleExtension::numberFormat(digitos.left(15).toDouble(), 0).trimmed();
}

AvisoEscassezCatalogoOnlinePage::AvisoEscassezCatalogoOnlinePage(std::shared_ptr<AvisoEscassezCatalogoOnlineController> controller,
                                                                 QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    using namespace aviso_escassez_catalogo_online_page;
    setObjectName(QStringLiteral("AvisoEscassezCatalogoOnlinePage"));
    // A plain pointer for the callbacks below; controller_ shares ownership, so the controller
    // lasts as long as the page holds it.
    AvisoEscassezCatalogoOnlineController* c = controller_.get();

    habilitar_ = new QCheckBox(QStringLiteral("Habilitar"));
    habilitar_->setObjectName(QStringLiteral("SwitchAvisoEscassez"));
    // Listens to clicked, which only the user's action emits. refresh calls setChecked, and with
    // toggled that would mark the form as changed merely because a record was loaded.
    connect(habilitar_, &QCheckBox::clicked, this, [this, c](bool ligado) {
        c->configuracaoCatalogo().setAvisoEscassezCatalogoOnlineHabilitado(ligado);
        c->setFormChanged(true);
        refresh();
    });
    auto* subtitulo = CatalogoOnlineTextos::pequeno(QStringLiteral("Habilite a exibição do aviso de escassez no produto."));
    auto* exibicao = CatalogoOnlineTextos::titulo(QStringLiteral("Exibição do aviso"));
    auto* explicacao = new QLabel(QStringLiteral("Defina a margem de estoque para mostrar o aviso de ") +
                                  aspas(QStringLiteral("Últimas unidades")) + QStringLiteral(" nos produtos selecionados."));
    explicacao->setWordWrap(true);

    TextFormFieldOptions margem;
    margem.label = QStringLiteral("Margem de estoque");
    margem.key = QStringLiteral("TextFieldQuantidadeEstoqueAvisoEscassez");
    margem.formatter = std::make_shared<MargemInputFormatter>();
    // Asks the store for the switch at each validation, so with the notice off a blank or zero
    // margin does not stop the form from saving.
    margem.validator = [c](const QString& texto) {
        return c->configuracaoCatalogo().avisoEscassezCatalogoOnlineHabilitado()
                   ? AvisoEscassezCatalogoOnlineController::validarMargem(texto)
                   : QString();
    };
    margem.onChanged = [c](const QString&) { c->setFormChanged(true); };
    // The typed margin reaches the store only here, so this must run before the controller's save
    // copies the store; blank text is stored as 0.
    margem.onSaved = [c](const QString& texto) {
        c->configuracaoCatalogo().setQtdEstoqueAvisoEscassezCatalogoOnline(AvisoEscassezCatalogoOnlineController::lerMargem(texto));
    };
    margem_ = new TextFormFieldWidget(margem);
    // Only a hint for on-screen keyboards; the formatter is what keeps letters out.
    margem_->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);

    // Left empty here: refresh puts the product entry in it and replaces that entry on each call.
    auto* entrada = new QWidget;
    produtos_ = new QVBoxLayout(entrada);
    produtos_->setContentsMargins(0, 0, 0, 0);

    // The divider and the example share one container so that refresh can show or hide them
    // together.
    preview_ = new QWidget;
    auto* previewLayout = new QVBoxLayout(preview_);
    previewLayout->setContentsMargins(0, 0, 0, 0);
    previewLayout->addWidget(CatalogoOnlineTextos::divisor());
    previewLayout->addWidget(new CatalogoOnlinePreview(QStringLiteral("Exemplo de como o aviso será exibido para o cliente"), false));

    QToolButton* ajuda = AppBarWidget::iconButton(AppIcons::helpOutline(24, Qt::black), QStringLiteral("Ajuda"),
                                                  QStringLiteral("Btn ajuda aviso escassez"));
    connect(ajuda, &QToolButton::clicked, this, [this] {
        AjudaDialog::mostrarTopicos(
            this, QStringLiteral("Aviso de escassez"),
            QStringLiteral("Habilita a exibição da mensagem ") + aviso_escassez_catalogo_online_page::aspas(QStringLiteral("Últimas unidades")) +
                QStringLiteral(" em produtos selecionados no Catálogo, para a margem de estoque definida."),
            {{QStringLiteral("Exibição do aviso"),
              QStringLiteral("Define o margem de estoque do produto que exibirá o aviso de escassez.\n\n"
                             "*Não é possível habilitar o aviso para produtos multissabor.")}});
    });

    ScaffoldFormOptions options;
    options.scaffoldKey = QStringLiteral("AvisoEscassezScaffold");
    options.actions = {ajuda};
    options.onLoaded = [this, c] {
        // The margin is filled here and not in refresh, which also runs when the switch is clicked
        // or products are chosen and would then overwrite a margin typed but not yet saved. The
        // field takes whole numbers, so a stored 2.5 is shown as 3.
        margem_->setText(DoubleExtension::numberFormat(std::round(c->configuracaoCatalogo().qtdEstoqueAvisoEscassezCatalogoOnline()), 0)
                             .trimmed());
        refresh();
    };
    scaffold_ = new ScaffoldForm(QStringLiteral("Aviso de escassez"), controller_,
                                 {CenterBox::cartao(QString(), {habilitar_, subtitulo, exibicao, explicacao, margem_, CatalogoOnlineTextos::divisor(),
                                                                entrada, preview_})},
                                 options);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scaffold_);
    // Connected once the widgets exist, since refresh uses them all without testing for null.
    connect(c, &AvisoEscassezCatalogoOnlineController::changed, this, &AvisoEscassezCatalogoOnlinePage::refresh);
    refresh();
}

// Safe to repeat: it derives everything from the controller and leaves the margin's text alone.
void AvisoEscassezCatalogoOnlinePage::refresh() {
    const AvisoEscassezCatalogoOnlineController& c = *controller_;
    const bool ligado = c.configuracaoCatalogo().avisoEscassezCatalogoOnlineHabilitado();
    habilitar_->setChecked(ligado);
    // The margin is required and editable only while the notice is on, matching the condition in
    // its validator.
    margem_->setRequired(ligado);
    margem_->setFieldEnabled(ligado);
    preview_->setVisible(ligado);
    const qsizetype n = c.produtosSelecionadosCatalogo().size();
    const QString subtitulo = n == 0   ? QStringLiteral("Nenhum produto selecionado.")
                              : n == 1 ? QStringLiteral("1 produto selecionado.")
                                       : QString::number(n) + QStringLiteral(" produtos selecionados.");
    // The entry is drawn again: its subtitle follows the products. The old one may be the entry
    // whose tap got here, so it goes once its event has ended.
    while (QLayoutItem* item = produtos_->takeAt(0)) {
        // Hidden at once because deleteLater leaves the widget alive until control is back in the
        // event loop, and until then it would show beside the new entry.
        item->widget()->hide();
        item->widget()->deleteLater();
        // takeAt hands the layout item over to the caller, and deleting it does not delete the
        // widget it held.
        delete item;
    }
    AvisoEscassezCatalogoOnlineController* controller = controller_.get();
    produtos_->addWidget(entradaProdutosCatalogo(QStringLiteral("AvisoEscassezProdutos"), subtitulo, [this, controller](QWidget*) {
        // The choice goes on after this callback returns and the page may be closed meanwhile;
        // QPointer turns null when the page is destroyed instead of dangling.
        ErrorDialog::showingFailure(QPointer<QWidget>(this), controller->selecionarProdutos());
    }));
}
