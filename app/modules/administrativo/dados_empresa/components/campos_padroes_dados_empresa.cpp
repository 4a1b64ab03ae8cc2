/*
 * Builds the company form as one column of fields, filled once from the controller's store and
 * written back to it. The text fields outside the address block reach the store through their
 * onSaved callbacks, while the logo, the address and the lines of business are passed on as soon
 * as they change. Typing in the CPF/CNPJ field updates the controller's flag, whose signal runs
 * atualizar() to show, hide and relabel fields. The store must already hold the loaded record when
 * the widget is constructed, because the initial texts and empresaJuridica_ are taken from it
 * there.
 */
#include "app/modules/administrativo/dados_empresa/components/campos_padroes_dados_empresa.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "app/modules/administrativo/catalogo_online/components/logo_empresa_widget.h"
#include "app/modules/administrativo/dados_empresa/controllers/dados_empresa_controller.h"
#include "app/shared/components/busca/cidade_busca_controller/cidade_busca_controller.h"
#include "app/shared/api/consulta_cep_api.h"
#include "app/shared/components/address/endereco_controller.h"
#include "app/shared/components/address/endereco_widget.h"
#include "app/shared/components/form_fields/telefone_form_field_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/stores/cidade_store.h"
#include "app/shared/stores/endereco_store.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/input_masked.h"
#include "pkg_utils/validators/cnpj_cpf_validator.h"
#include "pkg_utils/validators/email_validator.h"

namespace campos_padroes_dados_empresa {

// Up to this many characters count as a CPF; the twelfth turns the number into a CNPJ for this
// form.
constexpr int kDigitosCpf = 11;
constexpr int kMaximoIe = 14;

// The label is created without a parent; adding it to the column, which is installed on the
// widget, gives it an owner.
QLabel* titulo(const QString& texto) {
    auto* label = new QLabel(texto);
    label->setStyleSheet(QStringLiteral("font-size: 16px; font-weight: 600;"));
    label->setContentsMargins(0, 12, 0, 4);
    return label;
}

}  // namespace campos_padroes_dados_empresa

CamposPadroesDadosEmpresa::CamposPadroesDadosEmpresa(std::shared_ptr<DadosEmpresaController> controller,
                                                     std::shared_ptr<ICidadeService> cidades, bool primeirosPassos,
                                                     bool backupRestaurado, QWidget* parent)
    : QWidget(parent),
      controller_(std::move(controller)),
      primeirosPassos_(primeirosPassos),
      backupRestaurado_(backupRestaurado),
      cidadeBusca_(std::make_unique<CidadeBuscaController>()) {
    using namespace campos_padroes_dados_empresa;
    setObjectName(QStringLiteral("CamposPadroesDadosEmpresa"));
    DadosEmpresaStore& empresa = controller_->empresa();
    // Keeps the kind as loaded for the widget's whole life, while the controller's flag follows
    // the typing; the visibility rules combine the two.
    empresaJuridica_ = empresa.isPessoaJuridica();
    auto* coluna = new QVBoxLayout(this);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(2);

    // The logo has no onSaved step, so a new one goes into the store at once and the form is
    // marked as changed by hand.
    coluna->addWidget(new LogoEmpresaWidget(empresa.logoEmpresa(), [this](const QByteArray& logo) {
        controller_->empresa().setLogo(logo);
        controller_->setFormChanged(true);
    }));

    if (primeirosPassos_) {
        coluna->addWidget(titulo(QStringLiteral("Sua empresa trabalha em quais ramos de atividades?")));
        for (const EnumRamosAtividade ramo : EnumRamosAtividadeExtension::values()) {
            auto* caixa = new QCheckBox(EnumRamosAtividadeExtension::label(ramo));
            caixa->setObjectName(EnumRamosAtividadeExtension::label(ramo));
            caixa->setChecked(controller_->ramosAtividade().contains(ramo));
            // QCheckBox emits clicked for the user's action and not for setChecked, so restoring
            // the mark above does not call back into the controller.
            connect(caixa, &QCheckBox::clicked, this,
                    [this, ramo](bool marcado) { controller_->ramosAtividadeChanged(ramo, marcado); });
            ramos_ << caixa;
            coluna->addWidget(caixa);
        }
    }

    // Visibility is asked again at each validation and save: while the field is hidden its
    // validator returns no error and its text does not overwrite the store's.
    razaoSocial_ = new TextFormFieldWidget(
        {.label = QStringLiteral("Razão social"),
         .required = true,
         .validator = [this](const QString& texto) { return mostraRazaoSocial() ? InputValidator::required(texto) : QString(); },
         .onSaved =
             [this](const QString& texto) {
                 if (mostraRazaoSocial()) controller_->empresa().setRazaoSocial(texto);
             },
         .capitalizeSentences = true,
         .key = QStringLiteral("Razão social")});
    razaoSocial_->setText(empresa.razaoSocial());
    coluna->addWidget(razaoSocial_);

    nome_ = new TextFormFieldWidget({.label = empresaJuridica_ ? QStringLiteral("Nome fantasia") : QStringLiteral("Nome"),
                                     .required = true,
                                     .onSaved = [this](const QString& texto) { controller_->empresa().setNome(texto); },
                                     .capitalizeSentences = true,
                                     .key = QStringLiteral("Nome empresa")});
    nome_->setText(empresa.nome());
    coluna->addWidget(nome_);

    const QString cpfCnpj = empresa.cpfCnpj().isEmpty() ? QString() : StringExtension::formatCpfCnpj(empresa.cpfCnpj());
    cpfCnpj_ = new TextFormFieldWidget(
        {.label = QStringLiteral("CPF"),
         .required = backupRestaurado_,
         .enabled = backupRestaurado_,
         .readOnly = !backupRestaurado_,
         .validator =
             [this](const QString& texto) {
                 // Blank text is an error only after a restore, when the number can be typed; any
                 // other text must pass the CPF/CNPJ check in both modes.
                 if (texto.trimmed().isEmpty()) return backupRestaurado_ ? InputValidator::required(texto) : QString();
                 return CnpjCpfValidator().hasError(texto) ? CnpjCpfValidator().getMessage() : QString();
             },
         .formatter = InputMasked::cnpjCpf(cpfCnpj),
         .onSaved =
             [this](const QString& texto) {
                 // Without a restore the field only displays a formatted copy, so the store keeps
                 // the value it was loaded with.
                 if (backupRestaurado_) controller_->empresa().setCpfCnpj(texto);
             },
         .onChanged =
             [this](const QString& texto) {
                 // The kind changes while the number is still incomplete: 11 characters without
                 // the mask mean a CPF, 12 already a CNPJ. DadosEmpresaDto::isPessoaJuridica() is
                 // stricter and wants exactly 14.
                 controller_->setIsPessoaJuridica(StringExtension::removerMaskCpfCnpj(texto).size() > kDigitosCpf);
             },
         .key = QStringLiteral("CPF/CNPJ")});
    cpfCnpj_->setText(cpfCnpj);
    coluna->addWidget(cpfCnpj_);

    // Without a restore email_ stays null, so code that uses it must check first.
    if (backupRestaurado_) {
        email_ = new TextFormFieldWidget(
            {.label = QStringLiteral("Email"),
             .required = true,
             .validators = {std::make_shared<EmailValidator>()},
             .onSaved = [this](const QString& texto) { controller_->empresa().setEmail(texto); },
             .key = QStringLiteral("Email")});
        email_->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
        email_->setText(empresa.email());
        coluna->addWidget(email_);
    }

    ie_ = new TextFormFieldWidget({.label = QStringLiteral("IE"),
                                   .onSaved =
                                       [this](const QString& texto) {
                                           if (mostraIe()) controller_->empresa().setInscricaoEstadual(texto);
                                       },
                                   .maxLength = kMaximoIe,
                                   .key = QStringLiteral("IE")});
    // The pattern also matches empty text, so the field can be cleared. It restrains typing only:
    // QLineEdit does not validate what setText puts in.
    ie_->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ie_));
    ie_->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
    ie_->setText(empresa.inscricaoEstadual());
    coluna->addWidget(ie_);

    // The address block edits a store of its own; every change of it is the company's.
    endereco_ = new EnderecoStore(this);
    // Filled before the connection below exists, so loading the address does not write it back to
    // the company.
    endereco_->fromDto(empresa.endereco());
    // Each change replaces the company's whole address, so the store is current without waiting
    // for a save.
    connect(endereco_, &EnderecoStore::changed, this,
            [this] { controller_->empresa().setEndereco(endereco_->toDto()); });
    enderecoController_ = new EnderecoController(
        std::move(cidades), std::make_shared<ConsultaCepApi>(), endereco_,
        EnderecoRequired{.logradouroRequired = true, .numeroRequired = true, .cepRequired = true, .bairroRequired = true,
                         .cidadeRequired = true},
        this);
    EnderecoWidgetOptions endereco;
    endereco.showTitle = true;
    endereco.selecionarCidade = [this](QWidget* contexto) { return escolherCidade(contexto); };
    coluna->addWidget(new EnderecoWidget(enderecoController_, endereco));

    coluna->addWidget(titulo(QStringLiteral("Contato")));
    auto* contato = new TextFormFieldWidget({.label = QStringLiteral("Nome"),
                                             .onSaved = [this](const QString& texto) { controller_->empresa().setContato(texto); },
                                             .capitalizeSentences = true,
                                             .key = QStringLiteral("Nome contato")});
    contato->setText(empresa.contato());
    coluna->addWidget(contato);
    // The button is decided once, from the stored text's length: 10 characters hide it, 11 show
    // it.
    coluna->addWidget(new TelefoneFormFieldWidget(
        {.initialText = empresa.fone(),
         .showWhatsappButton = empresa.fone().size() > 10,
         .onSaved = [this](const QString& texto) { controller_->empresa().setFone(texto); }}));

    // Connected only now because atualizar() dereferences razaoSocial_, ie_ and cpfCnpj_, which
    // must all exist by then. With this as receiver the connection ends with the widget, even if
    // the controller lives on.
    connect(controller_.get(), &DadosEmpresaController::isPessoaJuridicaChanged, this, &CamposPadroesDadosEmpresa::atualizar);
    controller_->setIsPessoaJuridica(StringExtension::removerMaskCpfCnpj(cpfCnpj).size() > kDigitosCpf);
    // The setter above emits only on a change, so a CPF record opened with the flag already false
    // would otherwise never get its initial visibility.
    atualizar();
}

// Defined here because the header only forward-declares CidadeBuscaController, and unique_ptr
// needs the complete type to delete it.
CamposPadroesDadosEmpresa::~CamposPadroesDadosEmpresa() = default;

// Needs a CNPJ in the field now, plus a record loaded as one or a restore. If a restored CNPJ is
// retyped as an 11-digit CPF, this field hides while IE stays, since mostraIe() accepts either
// condition.
bool CamposPadroesDadosEmpresa::mostraRazaoSocial() const {
    return (empresaJuridica_ || backupRestaurado_) && controller_->isPessoaJuridica();
}

bool CamposPadroesDadosEmpresa::mostraIe() const { return empresaJuridica_ || controller_->isPessoaJuridica(); }

void CamposPadroesDadosEmpresa::atualizar() {
    razaoSocial_->setVisible(mostraRazaoSocial());
    ie_->setVisible(mostraIe());
    // The label of the CPF/CNPJ follows the typed text; the name's keeps the record's until saved.
    const bool cnpj = empresaJuridica_ || controller_->isPessoaJuridica();
    cpfCnpj_->setLabel(cnpj ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
}

QCoro::Task<std::optional<CidadeDto>> CamposPadroesDadosEmpresa::escolherCidade(QWidget*) {
    QPointer<CamposPadroesDadosEmpresa> self(this);
    co_await cidadeBusca_->select();
    // The widget may be destroyed during the await, so self is tested before the member
    // cidadeBusca_ is touched. Having no chosen city gives the same empty result.
    if (!self || !cidadeBusca_->cidade()) co_return std::nullopt;
    co_return cidadeBusca_->cidade()->toDto();
}
