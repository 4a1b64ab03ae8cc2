/*
 * Builds the supplier form over the controller's store. Each text field starts with the store's
 * value and writes back through its onSaved callback, while the address panel works on the store's
 * own address model. The record to edit therefore has to reach the controller before any field is
 * built. Validators answer with a null string for a valid text and with the message to show
 * otherwise.
 */
#include "app/modules/fornecedor/pages/cadastro/fornecedor_cadastro_page.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/api/consulta_cep_api.h"
#include "app/shared/components/address/endereco_controller.h"
#include "app/shared/components/address/endereco_widget.h"
#include "app/shared/components/busca/cidade_busca_controller/cidade_busca_controller.h"
#include "app/shared/components/form_fields/telefone_form_field_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/input_masked.h"
#include "pkg_utils/validators/cnpj_cpf_validator.h"

namespace fornecedor_cadastro_page {

// The WhatsApp button stands beside a phone of ten digits or more.
constexpr int kDigitosWhatsapp = 10;
// Counted after the leading zeros are dropped, so 999999999999 is the largest value that fits.
constexpr int kDigitosMaximosIe = 12;

// Counts digits only and skips the mask: "(41) 3333-4444" gives 10, which just reaches
// kDigitosWhatsapp.
int digitos(const QString& texto) {
    int n = 0;
    for (const QChar c : texto) n += c.isDigit() ? 1 : 0;
    return n;
}

}  // namespace fornecedor_cadastro_page

// The limit is on the value and not on the length typed: 0999999999999 has thirteen characters but
// passes once its zero is dropped, while 1000000000000 is refused. An empty text or one of zeros
// only passes too, as the registration is optional. Characters other than digits are not looked
// for here; the field's input validator keeps them out while typing.
QString FornecedorCadastroPage::validarInscricaoEstadual(const QString& texto) {
    QString valor = texto.trimmed();
    while (valor.startsWith(QLatin1Char('0'))) valor.remove(0, 1);
    if (valor.size() > fornecedor_cadastro_page::kDigitosMaximosIe) return QStringLiteral("O valor máximo é 999.999.999.999");
    return QString();
}

FornecedorCadastroPage::FornecedorCadastroPage(const QString& titulo, std::shared_ptr<FornecedorCadastroController> controller,
                                               std::shared_ptr<ICidadeService> cidades,
                                               const std::optional<FornecedorDto>& fornecedor, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)), cidadeBusca_(std::make_unique<CidadeBuscaController>()) {
    using namespace fornecedor_cadastro_page;
    setObjectName(QStringLiteral("FornecedorCadastroPage"));
    // Comes before the store reference is taken and the fields read their first texts; loaded
    // later, the record would not show in them. Without a record the form shows the supplier the
    // controller already holds.
    if (fornecedor) controller_->setFornecedor(*fornecedor);
    FornecedorStore& store = controller_->fornecedor();

    // The onSaved callbacks hold the controller by shared_ptr and ask it for the supplier when
    // they run, so they depend neither on the local store reference nor on the page's lifetime.
    nomeFantasia_ = new TextFormFieldWidget({.label = QStringLiteral("Nome fantasia"),
                                             .required = true,
                                             .onSaved = [c = controller_](const QString& t) { c->fornecedor().setNomeFantasia(t); },
                                             .capitalizeSentences = true,
                                             .key = QStringLiteral("Nome fantasia")});
    nomeFantasia_->setText(store.nomeFantasia);
    auto* razaoSocial = new TextFormFieldWidget({.label = QStringLiteral("Razão social"),
                                                 .required = true,
                                                 .onSaved = [c = controller_](const QString& t) { c->fornecedor().setRazaoSocial(t); },
                                                 .capitalizeSentences = true,
                                                 .key = QStringLiteral("Razão social")});
    razaoSocial->setText(store.razaoSocial);
    // Enter moves on to the next field.
    connect(nomeFantasia_->lineEdit(), &QLineEdit::returnPressed, razaoSocial->lineEdit(), [razaoSocial] {
        razaoSocial->lineEdit()->setFocus(Qt::TabFocusReason);
    });

    // The same masked text seeds both the input mask and the field, so the two start in agreement.
    // A supplier without a document skips the formatting.
    const QString cpfCnpjInicial = store.cpfCnpj().isEmpty() ? QString() : StringExtension::formatCpfCnpj(store.cpfCnpj());
    auto* cpfCnpj = new TextFormFieldWidget(
        {.label = QStringLiteral("CPF/CNPJ"),
         .required = true,
         .validator =
             [](const QString& texto) {
                 // A missing text gets the "required" message; the document itself is checked only
                 // when there is something to check.
                 const QString obrigatorio = InputValidator::required(texto);
                 if (!obrigatorio.isNull()) return obrigatorio;
                 return CnpjCpfValidator().hasError(texto) ? CnpjCpfValidator().getMessage() : QString();
             },
         .formatter = InputMasked::cnpjCpf(cpfCnpjInicial),
         .onSaved =
             [c = controller_](const QString& texto) {
                 // The store receives the document bare: "11.444.777/0001-61" is handed over as
                 // 11444777000161.
                 c->fornecedor().setCnpjOuCpf(StringExtension::removerMaskCpfCnpj(texto));
             },
         .key = QStringLiteral("CPF/CNPJ")});
    cpfCnpj->setText(cpfCnpjInicial);
    connect(razaoSocial->lineEdit(), &QLineEdit::returnPressed, cpfCnpj->lineEdit(), [cpfCnpj] {
        cpfCnpj->lineEdit()->setFocus(Qt::TabFocusReason);
    });

    auto* ie = new TextFormFieldWidget({.label = QStringLiteral("IE"),
                                        .validator = &FornecedorCadastroPage::validarInscricaoEstadual,
                                        .onSaved =
                                            [c = controller_](const QString& texto) {
                                                const QString valor = texto.trimmed();
                                                // A blank field becomes a null string, the store's
                                                // way of saying there is no registration. The
                                                // duplicate triggers let such suppliers share a
                                                // CPF/CNPJ.
                                                c->fornecedor().inscricaoEstadual = valor.isEmpty() ? QString() : valor;
                                            },
                                        .key = QStringLiteral("IE")});
    // The expression also matches an empty text, so the optional field can be cleared.
    ie->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ie));
    ie->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    ie->setText(store.inscricaoEstadual);

    // The button exists only once the phone field is built, but the field wants its onChanged
    // callback at construction. This shared holder is filled right afterwards; a change reported
    // before that finds it null and is ignored.
    auto whatsapp = std::make_shared<QToolButton*>(nullptr);
    auto* telefone = new TelefoneFormFieldWidget(
        {.initialText = store.fone,
         .showWhatsappButton = true,
         .onSaved = [c = controller_](const QString& texto) { c->fornecedor().setFone(texto); },
         .onChanged =
             [whatsapp](const QString& texto) {
                 if (*whatsapp) (*whatsapp)->setVisible(digitos(texto) >= kDigitosWhatsapp);
             }});
    *whatsapp = telefone->findChild<QToolButton*>(QStringLiteral("Btn whatsapp"));
    (*whatsapp)->setVisible(digitos(telefone->text()) >= kDigitosWhatsapp);

    // The panel's controller gets the store's own address model, which is why the address needs no
    // onSaved callback here. cidades is moved away and must not be used below this point.
    auto* endereco = new EnderecoController(std::move(cidades), std::make_shared<ConsultaCepApi>(), store.endereco(),
                                            EnderecoRequired{}, this);
    EnderecoWidgetOptions opcoes;
    opcoes.showTitle = true;
    opcoes.clearCidade = true;
    // The callback borrows the city search that the page owns through cidadeBusca_, so it must not
    // run once the page is gone.
    opcoes.selecionarCidade = [busca = cidadeBusca_.get()](QWidget*) { return busca->escolher(); };
    auto* painel = new EnderecoWidget(endereco, opcoes);
    // Picking or clearing the city is an edit of the form too; the panel's texts handed over
    // at the save are not.
    connect(store.endereco(), &EnderecoStore::changed, this, [c = controller_, endereco] {
        if (!endereco->unchanged) c->setFormChanged(true);
    });

    scaffold_ = new ScaffoldForm(titulo, controller_, {nomeFantasia_, razaoSocial, cpfCnpj, ie, telefone, painel});
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // Adding the scaffold to the page's layout makes the page its parent, and Qt deletes it
    // together with the page.
    outer->addWidget(scaffold_);
}

// Defined here because the header only forward-declares CidadeBuscaController, and the unique_ptr
// needs the complete type to delete it.
FornecedorCadastroPage::~FornecedorCadastroPage() = default;

// The trade name takes the focus when the page opens, not when it shows again after the city
// list, which would scroll the form away from the city just picked.
void FornecedorCadastroPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (aberta_) return;
    aberta_ = true;
    // The zero delay puts the focus change in the event loop, after the current show event has
    // been handled. The line edit is also the timer's context object, so the call is dropped if
    // the field is destroyed first.
    QTimer::singleShot(0, nomeFantasia_->lineEdit(), [edit = nomeFantasia_->lineEdit()] { edit->setFocus(Qt::OtherFocusReason); });
}
