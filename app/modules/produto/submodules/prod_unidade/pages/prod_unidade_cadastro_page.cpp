/*
 * Builds the unit form and ties its widgets to the store held by the controller. The text fields
 * write back when the form saves; the decimal places field also writes on each change, because the
 * weighing checkbox depends on it. Checkbox state flows one way, from the store through
 * mostrarPesada, so whatever changes the store must call that method afterwards.
 */
#include "app/modules/produto/submodules/prod_unidade/pages/prod_unidade_cadastro_page.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "pkg_utils/validators/input_validator.h"

namespace prod_unidade_cadastro_page {

constexpr int kMaximoCasasDecimais = 4;

// An empty or blank field counts as 0 places, so clearing it also turns weighing off.
int casasDigitadas(const QString& texto) { return texto.trimmed().isEmpty() ? 0 : texto.trimmed().toInt(); }

}  // namespace prod_unidade_cadastro_page

ProdUnidadeCadastroPage::ProdUnidadeCadastroPage(const QString& titulo,
                                                 std::shared_ptr<ProdUnidadeCadastroController> controller,
                                                 const std::optional<ProdUnidadeDto>& unidade, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("ProdUnidadeCadastroPage"));
    // Has to come before the store reference is taken, since the fields below are filled from that
    // store. Without a unit the form shows the one the controller already holds.
    if (unidade) controller_->setUnidade(ProdUnidadeStoreFactory::fromDto(*unidade));
    ProdUnidadeStore& store = *controller_->unidade();

    TextFormFieldOptions descricao;
    descricao.label = QStringLiteral("Descrição");
    descricao.required = true;
    descricao.capitalizeSentences = true;
    descricao.key = QStringLiteral("Descrição");
    descricao.onSaved = [c = controller_](const QString& texto) { c->unidade()->setDescricao(texto); };
    descricao_ = new TextFormFieldWidget(descricao);
    descricao_->setText(store.descricao());

    TextFormFieldOptions casas;
    casas.label = QStringLiteral("Casas decimais");
    casas.required = true;
    casas.key = QStringLiteral("Casas decimais");
    casas.validator = [](const QString& texto) {
        const QString obrigatorio = InputValidator::required(texto);
        // A null string means the field is valid, so the test is isNull and the last return is a
        // null QString.
        if (!obrigatorio.isNull()) return obrigatorio;
        if (texto.trimmed().toInt() > prod_unidade_cadastro_page::kMaximoCasasDecimais)
            return QStringLiteral("O valor máximo é ") + QString::number(prod_unidade_cadastro_page::kMaximoCasasDecimais);
        return QString();
    };
    // Writes to the store at once instead of waiting for the save, so that the checkbox reacts
    // while the operator types.
    casas.onChanged = [this](const QString& texto) {
        controller_->unidade()->setNumeroCasasDecimais(prod_unidade_cadastro_page::casasDigitadas(texto));
        mostrarPesada();
    };
    casas.onSaved = [c = controller_](const QString& texto) { c->unidade()->setNumeroCasasDecimais(prod_unidade_cadastro_page::casasDigitadas(texto)); };
    casas_ = new TextFormFieldWidget(casas);
    // Only digits can be typed, so a negative number cannot occur and the form validator checks
    // just the upper limit. A 5 can still be typed and is refused on saving.
    casas_->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), casas_));
    casas_->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    casas_->setText(QString::number(store.numeroCasasDecimais()));

    auto* linha = new QWidget;
    auto* layout = new QVBoxLayout(linha);
    layout->setContentsMargins(0, 16, 0, 0);
    pesada_ = new QCheckBox(QStringLiteral("Pesar no caixa"), linha);
    pesada_->setObjectName(QStringLiteral("Pesar no caixa"));
    auto* subtitulo = new QLabel(QStringLiteral("Produtos deste tipo de unidade serão pesados automaticamente pelo sistema "
                                                "na balança de checkout."),
                                 linha);
    subtitulo->setWordWrap(true);
    subtitulo->setContentsMargins(26, 0, 0, 0);
    layout->addWidget(pesada_);
    layout->addWidget(subtitulo);
    // Listens to clicked, not toggled: setChecked in mostrarPesada emits toggled, and a refresh
    // would then count as the operator's own choice.
    connect(pesada_, &QCheckBox::clicked, this, [this](bool marcado) {
        ProdUnidadeStore& u = *controller_->unidade();
        u.setPesadaNoCaixa(marcado);
        u.setPesadaNoCaixaAlteradoPeloUsuario(true);
        controller_->setFormChanged(true);
        mostrarPesada();
    });
    mostrarPesada();

    scaffold_ = new ScaffoldForm(titulo, controller_, {descricao_, casas_, linha});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold_);
}

// Reads both values back from the store, which may have changed the weighing by itself when the
// decimal places changed.
void ProdUnidadeCadastroPage::mostrarPesada() {
    const ProdUnidadeStore& u = *controller_->unidade();
    pesada_->setEnabled(u.habilitarPesadaNoCaixa());
    pesada_->setChecked(u.pesadaNoCaixa());
}

void ProdUnidadeCadastroPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Focus is set on the next pass of the event loop, after the show event is done. The line edit
    // is the timer's context, so the call is dropped if the widget is gone by then.
    QTimer::singleShot(0, descricao_->lineEdit(), [edit = descricao_->lineEdit()] { edit->setFocus(Qt::OtherFocusReason); });
}
