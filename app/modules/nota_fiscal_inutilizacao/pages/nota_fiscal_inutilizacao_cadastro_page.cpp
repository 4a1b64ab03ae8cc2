/*
 * Builds the form for a range to void and keeps it in step with the store held by the controller.
 * Edits travel from the fields to the store through the callbacks, and `mostrarValores` carries
 * the store back to the fields once the form has loaded and after a search for unused numbers.
 * Saving belongs to the scaffold, which first asks the confirmation given here. The rest adapts
 * the layout to the width and shows a character counter while the reason has the focus.
 */
#include "app/modules/nota_fiscal_inutilizacao/pages/nota_fiscal_inutilizacao_cadastro_page.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/dialogs/confirm_dialog.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/text_area_form_field_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/widgets/drop_down_button_widget.h"

namespace {

// Text that is empty or too large for 64 bits gives 0, since a failed toLongLong returns 0; " 12 "
// gives 12.
qint64 nota_inutilizacao_numero(const QString& texto) { return texto.trimmed().toLongLong(); }

// Both callbacks end in the same setter, so the store follows each edit and is written again when
// the form is saved. An emptied field puts 0 in the store, and it is the text, not that 0, that
// the required check looks at.
TextFormFieldWidget* nota_inutilizacao_campo_numero(const QString& rotulo, std::function<void(qint64)> definir) {
    TextFormFieldOptions opcoes;
    opcoes.label = rotulo;
    opcoes.required = true;
    opcoes.validator = [](const QString& texto) {
        return texto.trimmed().isEmpty() ? QStringLiteral("Campo obrigatório") : QString();
    };
    opcoes.onChanged = [definir](const QString& texto) { definir(nota_inutilizacao_numero(texto)); };
    opcoes.onSaved = [definir](const QString& texto) { definir(nota_inutilizacao_numero(texto)); };
    opcoes.key = rotulo;
    auto* campo = new TextFormFieldWidget(opcoes);
    // Lets digits through and nothing else, so no sign can be typed. The pattern also matches
    // empty text, which is why the required check above is still needed. The field owns the
    // validator.
    campo->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), campo));
    return campo;
}

}  // namespace

// The order matters: `arrumar` needs the four fields and the grid to exist, and the scaffold takes
// the finished column.
NotaFiscalInutilizacaoCadastroPage::NotaFiscalInutilizacaoCadastroPage(
    std::shared_ptr<NotaFiscalInutilizacaoCadastroController> controller, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("NotaFiscalInutilizacaoCadastroPage"));
    NotaFiscalInutilizacaoCadastroController* c = controller_.get();
    // Asks the controller for the store at each call, so no callback keeps a reference to a store
    // of its own.
    const auto nota = [c]() -> NotaFiscalInutilizacaoStore& { return c->notaInutilizada(); };

    DropDownButtonOptions modelo;
    modelo.label = QStringLiteral("Modelo");
    modelo.items = {{QStringLiteral("NF-e"), 55}, {QStringLiteral("NFC-e"), 65}};
    modelo.expanded = true;
    modelo.key = QStringLiteral("Modelo");
    modelo.onChanged = [c, nota](const QVariant& valor) {
        // An invalid QVariant means no choice and becomes nullopt; the NFC-e item arrives as 65.
        nota().setModelo(EnumModeloHelper::getByValue(valor.isValid() ? std::optional<int>(valor.toInt()) : std::nullopt));
        c->setFormChanged(true);
    };
    modelo.onSaved = [nota](const QVariant& valor) {
        nota().setModelo(EnumModeloHelper::getByValue(valor.isValid() ? std::optional<int>(valor.toInt()) : std::nullopt));
    };
    modelo_ = new DropDownButtonWidget(modelo);
    serie_ = nota_inutilizacao_campo_numero(QStringLiteral("Série"), [nota](qint64 v) { nota().setSerie(v); });
    inicial_ = nota_inutilizacao_campo_numero(QStringLiteral("Nº inicial"), [nota](qint64 v) { nota().setNumeracaoInicial(v); });
    final_ = nota_inutilizacao_campo_numero(QStringLiteral("Nº final"), [nota](qint64 v) { nota().setNumeracaoFinal(v); });

    TextFormFieldOptions justificativa;
    justificativa.label = QStringLiteral("Justificativa");
    justificativa.required = true;
    justificativa.maxLength = 1000;
    justificativa.validator = [](const QString& texto) {
        // Checked first so that an empty reason is reported as missing and not as too short. After
        // that, 14 characters are refused and 15 pass.
        if (texto.trimmed().isEmpty()) return QStringLiteral("Campo obrigatório");
        if (texto.size() < 15) return QStringLiteral("Deve conter no mínimo 15 caracteres.");
        return QString();
    };
    justificativa.onChanged = [this, nota](const QString& texto) {
        nota().setJustificativa(texto);
        contar();
    };
    justificativa.onSaved = [nota](const QString& texto) { nota().setJustificativa(texto); };
    justificativa.key = QStringLiteral("Justificativa");
    justificativa_ = new TextAreaFormFieldWidget(justificativa, 5);
    // The page watches the inner editor, as that is the widget that gets the focus events
    // `eventFilter` waits for.
    justificativa_->editor()->installEventFilter(this);
    contador_ = new QLabel;
    contador_->setObjectName(QStringLiteral("Contador justificativa"));
    contador_->setAlignment(Qt::AlignRight);
    contador_->setStyleSheet(QStringLiteral("color: #757575; font-size: 12px;"));

    auto* campos = new QWidget;
    grade_ = new QGridLayout(campos);
    grade_->setContentsMargins(0, 0, 0, 0);
    grade_->setHorizontalSpacing(15);
    grade_->setVerticalSpacing(15);
    // `estreito_` is still false here, so the fields start in one row; the first resize corrects
    // that if the page is narrow.
    arrumar();
    auto* coluna = new QWidget;
    auto* colunaLayout = new QVBoxLayout(coluna);
    colunaLayout->setContentsMargins(0, 0, 0, 0);
    colunaLayout->setSpacing(15);
    colunaLayout->addWidget(campos);
    colunaLayout->addWidget(justificativa_);
    colunaLayout->addWidget(contador_);

    QToolButton* buscar = AppBarWidget::iconButton(AppIcons::search(24, Qt::black),
                                                   QStringLiteral("Buscar numerações não utilizadas"),
                                                   QStringLiteral("Buscar numerações não utilizadas"));
    connect(buscar, &QToolButton::clicked, this, [this] { buscarNumeracoes(); });
    ScaffoldFormOptions opcoes;
    opcoes.actions = {buscar};
    opcoes.scaffoldKey = QStringLiteral("Inutilização de nota fiscal");
    opcoes.onLoaded = [this] { mostrarValores(); };
    // A voided number is spent for good: the operator confirms the range before it leaves.
    opcoes.confirmSave = [c = controller_, self = QPointer<QWidget>(this)]() -> QCoro::Task<bool> {
        // The lambda holds the controller by shared pointer but the page just by QPointer. If the
        // page is gone there is nothing to ask on, and the answer counts as a refusal.
        if (!self) co_return false;
        ConfirmDialogOptions botoes;
        botoes.textCancelButton = QStringLiteral("CANCELAR");
        botoes.textConfirmButton = QStringLiteral("INUTILIZAR");
        co_return co_await ConfirmDialog::confirm(self, QStringLiteral("Inutilizar numeração"), c->perguntaConfirmacao(),
                                                  botoes);
    };
    auto* frame = new ScaffoldForm(QStringLiteral("Inutilização de nota fiscal"), controller_, {coluna}, opcoes);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    // Comes last, so that the form opens as unchanged whatever the construction above may have
    // set.
    controller_->setFormChanged(false);
}

// Places the four number and model fields anew, two by two when narrow and side by side otherwise.
// The grid is emptied first, so no field is left in a cell of the former arrangement.
void NotaFiscalInutilizacaoCadastroPage::arrumar() {
    // The fields stay; only the layout's items for them are freed and made anew.
    while (QLayoutItem* item = grade_->takeAt(0)) delete item;
    if (estreito_) {
        grade_->addWidget(modelo_, 0, 0);
        grade_->addWidget(serie_, 0, 1);
        grade_->addWidget(inicial_, 1, 0);
        grade_->addWidget(final_, 1, 1);
    } else {
        grade_->addWidget(modelo_, 0, 0);
        grade_->addWidget(serie_, 0, 1);
        grade_->addWidget(inicial_, 0, 2);
        grade_->addWidget(final_, 0, 3);
    }
}

void NotaFiscalInutilizacaoCadastroPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // At 449 pixels the fields stand in two rows, at 450 in one. The grid is rebuilt just when the
    // width crosses that limit, not at each resize step.
    const bool estreito = width() < 450;
    if (estreito == estreito_) return;
    estreito_ = estreito;
    arrumar();
}

// The filter runs before the editor has handled the focus event, so the counter is refreshed by a
// zero timer, once control is back in the event loop. The timer is bound to the page and is
// dropped with it. The event itself is passed on, so the editor still reacts to it.
bool NotaFiscalInutilizacaoCadastroPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == justificativa_->editor() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        QTimer::singleShot(0, this, [this] { contar(); });
    return QWidget::eventFilter(watched, event);
}

// Called on each edit and on each focus change. Without the focus the label is blanked but keeps
// its place in the column.
void NotaFiscalInutilizacaoCadastroPage::contar() {
    contador_->setText(justificativa_->editor()->hasFocus()
                           ? QStringLiteral("Nº de caracteres: ") + QString::number(justificativa_->text().size())
                           : QString());
}

// A store without a model leaves the model field as it is. The numbers have no such case, so a 0
// in the store is shown as "0".
void NotaFiscalInutilizacaoCadastroPage::mostrarValores() {
    const NotaFiscalInutilizacaoStore& nota = controller_->notaInutilizada();
    if (nota.modelo()) modelo_->setValue(nota.modelo() == EnumModelo::NFe ? 55 : 65);
    serie_->setText(QString::number(nota.serie()));
    inicial_->setText(QString::number(nota.numeracaoInicial()));
    final_->setText(QString::number(nota.numeracaoFinal()));
    justificativa_->setText(nota.justificativa());
}

// The wait can outlast the page: the local shared pointer keeps the controller alive until the
// search ends, and the QPointer tells whether there are still fields to fill.
QCoro::Task<> NotaFiscalInutilizacaoCadastroPage::buscarNumeracoes() {
    QPointer<NotaFiscalInutilizacaoCadastroPage> self(this);
    const std::shared_ptr<NotaFiscalInutilizacaoCadastroController> controller = controller_;
    try {
        auto aguardaNumeracaoNaoUtilizada = controller->numeracaoNaoUtilizada();
        co_await std::move(aguardaNumeracaoNaoUtilizada);
    } catch (...) {
        if (self) ErrorDialog::show(self, std::current_exception());
    }
    // Reached after a failure as well, so the fields show what the store holds in either case.
    if (self) mostrarValores();
}
