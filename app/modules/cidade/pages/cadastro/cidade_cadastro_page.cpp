/*
 * Builds the three form fields from the controller's city and hands them to a ScaffoldForm. Code
 * and description reach the store through their onSaved callbacks, while the state is written as
 * soon as the user picks it. The fields' callbacks share ownership of the controller, and the
 * scaffold gets it too.
 */
#include "app/modules/cidade/pages/cadastro/cidade_cadastro_page.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QVBoxLayout>

#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/form_fields/uf_form_field_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"

namespace cidade_cadastro_page {

constexpr int kDigitosIbge = 7;

}  // namespace cidade_cadastro_page

CidadeCadastroPage::CidadeCadastroPage(const QString& titulo, std::shared_ptr<CidadeCadastroController> controller,
                                       const std::optional<CidadeDto>& cidade, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    using namespace cidade_cadastro_page;
    setObjectName(QStringLiteral("CidadeCadastroPage"));
    // Must come before the reference below is taken, since setCidade() swaps the store and would
    // leave that reference dangling.
    if (cidade) controller_->setCidade(*cidade);
    const CidadeStore& store = controller_->cidade();

    codigo_ = new TextFormFieldWidget(
        {.label = QStringLiteral("Código IBGE"),
         .required = true,
         .validator =
             [](const QString& texto) {
                 const QString obrigatorio = InputValidator::required(texto);
                 if (!obrigatorio.isNull()) return obrigatorio;
                 // Length is enough here because the line edit takes digits only. "410690" is
                 // refused for its six characters; "0000001" passes but is read as 1, which the
                 // repository's range check then refuses.
                 return texto.trimmed().size() != kDigitosIbge ? QStringLiteral("Código IBGE inválido") : QString();
             },
         .onSaved =
             [c = controller_](const QString& texto) {
                 bool lido = false;
                 const int codigo = texto.trimmed().toInt(&lido);
                 // Text that is no integer clears the code instead of storing 0.
                 c->cidade().setCodigoCidade(lido ? std::optional<int>(codigo) : std::nullopt);
             },
         .maxLength = kDigitosIbge,
         .key = QStringLiteral("Código IBGE")});
    codigo_->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), codigo_));
    codigo_->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    if (store.codCidade) codigo_->setText(QString::number(*store.codCidade));

    auto* descricao = new TextFormFieldWidget(
        {.label = QStringLiteral("Descrição"),
         .required = true,
         .onSaved = [c = controller_](const QString& texto) { c->cidade().setDescricao(texto); },
         .capitalizeSentences = true,
         .key = QStringLiteral("Descrição")});
    descricao->setText(store.descricao);

    const std::optional<UF> estado = UF::getBySigla(store.estado);
    auto* uf = new UfFormFieldWidget(estado, {});
    // The drop-down always names a state; a city without one shows none instead of Acre.
    if (!estado) uf->comboBox()->setCurrentIndex(-1);
    // The signal `activated` comes from a user's choice and not from setCurrentIndex(), so showing
    // the blank entry writes nothing to the store.
    connect(uf->comboBox(), &QComboBox::activated, this,
            [this, uf] { controller_->cidade().setSiglaEstado(uf->selected().sigla()); });

    scaffold_ = new ScaffoldForm(titulo, controller_, {codigo_, descricao, uf});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scaffold_);
}

void CidadeCadastroPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The zero timer puts the focus off until the event loop runs again, after this show event is
    // done. With the line edit as context, the call is dropped if the field is destroyed first.
    QTimer::singleShot(0, codigo_->lineEdit(), [edit = codigo_->lineEdit()] { edit->setFocus(Qt::OtherFocusReason); });
}
