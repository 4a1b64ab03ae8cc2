/*
 * Builds the customer form over the controller's store and keeps the two in step. A given record
 * replaces the store before any field is built, since the fields take their first text from it and
 * hold on to it. Most fields write back through their save callbacks, but the document is written
 * on each change because the RG field depends on it. When loading ends, the form calls back and
 * the financial section is rebuilt from the controller's instalments.
 */
#include "app/modules/cliente/pages/cadastro/cliente_cadastro_page.h"

#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/cliente/components/lista_cards_enderecos.h"
#include "app/modules/cliente/pages/cadastro/cliente_cadastro_controller.h"
#include "app/modules/conta_pagar_receber/components/recebimento_pagamento_widget.h"
#include "app/modules/conta_pagar_receber/stores/recebimento_pagamento_store.h"
#include "app/shared/components/dialogs/error_dialog.h"
#include "app/shared/components/form_fields/telefone_form_field_widget.h"
#include "app/shared/components/form_fields/text_form_field_widget.h"
#include "app/shared/components/scaffold_form/scaffold_form.h"
#include "app/shared/components/small_inputs/lista_emails_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/masked/input_masked.h"
#include "pkg_utils/validators/cnpj_cpf_validator.h"
#include "pkg_utils/validators/email_validator.h"
#include "pkg_utils/validators/valor_maximo_validator.h"

namespace cliente_cadastro_page {

constexpr int kMaximoIe = 14;
// Twelve digits: 999999999999 is accepted and 1000000000000 is refused. A double holds whole
// numbers of this size exactly, so the comparison is not blurred.
constexpr double kMaximoRg = 999999999999.0;

QLabel* titulo(const QString& texto, QWidget* parent) {
    auto* label = new QLabel(texto, parent);
    label->setFont(AppTheme::current().font(16, QFont::DemiBold));
    label->setContentsMargins(0, 8, 0, 8);
    return label;
}

// The validator refuses other keys and also accepts an empty field; the input hint merely suggests
// a numeric keyboard, so it could not replace the validator. The field owns the validator and
// frees it.
void somenteDigitos(TextFormFieldWidget* campo) {
    campo->lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), campo));
    campo->lineEdit()->setInputMethodHints(Qt::ImhDigitsOnly);
}

}  // namespace cliente_cadastro_page

ClienteCadastroPage::ClienteCadastroPage(const QString& tituloPagina, std::shared_ptr<ClienteCadastroController> controller,
                                         const std::optional<ClienteDto>& cliente, QWidget* parent)
    : QWidget(parent), controller_(std::move(controller)) {
    setObjectName(QStringLiteral("ClienteCadastroPage"));
    // Has to come first: the address cards and the fields below take the store as it is now, and
    // would stay on the old one if it were replaced later.
    if (cliente) controller_->setClienteStore(ClienteStore::fromDto(cliente));

    // The callback holds its own reference to the controller and passes on that an address
    // changed, so the form counts as changed although no text field was touched.
    auto* enderecos = new ListaCardsEnderecos(controller_->clienteStore(), controller_->cidadeService(),
                                              controller_->cidadeEmpresa(), false, true,
                                              [c = controller_](bool alterado) { c->setFormChanged(alterado); });

    financeiro_ = new QWidget;
    financeiro_->setObjectName(QStringLiteral("Financeiro"));
    auto* coluna = new QVBoxLayout(financeiro_);
    coluna->setContentsMargins(0, 16, 0, 0);
    coluna->setSpacing(4);
    auto* cabecalho = new QToolButton(financeiro_);
    cabecalho->setObjectName(QStringLiteral("Btn financeiro"));
    cabecalho->setCheckable(true);
    // Checked before the signal is connected, so the handler does not run here; that is why the
    // arrow is also set by hand.
    cabecalho->setChecked(true);
    cabecalho->setAutoRaise(true);
    cabecalho->setArrowType(Qt::DownArrow);
    cabecalho->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    cabecalho->setText(QStringLiteral("Financeiro"));
    cabecalho->setFont(AppTheme::current().font(16, QFont::DemiBold));
    auto* topo = new QHBoxLayout;
    topo->addWidget(cabecalho);
    topo->addStretch(1);
    totalFinanceiro_ = new QLabel(financeiro_);
    totalFinanceiro_->setObjectName(QStringLiteral("Total financeiro"));
    totalFinanceiro_->setFont(AppTheme::current().font(16, QFont::DemiBold));
    topo->addWidget(totalFinanceiro_);
    coluna->addLayout(topo);
    linhasFinanceiro_ = new QWidget(financeiro_);
    linhasLayout_ = new QVBoxLayout(linhasFinanceiro_);
    linhasLayout_->setContentsMargins(0, 0, 0, 0);
    linhasLayout_->setSpacing(0);
    coluna->addWidget(linhasFinanceiro_);
    // Folding hides the rows alone. The total sits in the heading and stays readable.
    connect(cabecalho, &QToolButton::toggled, this, [this, cabecalho](bool aberto) {
        cabecalho->setArrowType(aberto ? Qt::DownArrow : Qt::RightArrow);
        linhasFinanceiro_->setVisible(aberto);
    });
    // Nothing is loaded yet. An explicit hide survives the parent being shown, so the section
    // stays away until the loaded instalments call for it.
    financeiro_->hide();

    ScaffoldFormOptions opcoes;
    opcoes.scaffoldKey = QStringLiteral("ClienteCadastro");
    opcoes.onLoaded = [this] { mostrarFinanceiro(); };
    // Building the personal data here also sets the field pointers. The e-mail strip below needs
    // the e-mail field's line edit, so it can only be created after this line.
    scaffold_ = new ScaffoldForm(tituloPagina, controller_, {dadosPessoais(), enderecos, financeiro_}, opcoes);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    // The form takes all the spare height, which leaves the strip its own height at the bottom.
    outer->addWidget(scaffold_, 1);
    // At the page's foot, so it sits just above an on-screen keyboard.
    sugestoesEmail_ = new ListaEmailsWidget(email_->lineEdit(), {}, this);
    sugestoesEmail_->mostrarSoComTeclado();
    outer->addWidget(sugestoesEmail_);
}

ClienteCadastroPage::~ClienteCadastroPage() = default;

QWidget* ClienteCadastroPage::dadosPessoais() {
    // Each save callback copies this pointer, which keeps the store alive but also ties the field
    // to it. Giving the controller another store after this would leave the fields writing to the
    // old one.
    const std::shared_ptr<ClienteStore>& cliente = controller_->clienteStore();
    auto* secao = new QWidget;
    auto* coluna = new QVBoxLayout(secao);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(cliente_cadastro_page::titulo(QStringLiteral("Dados pessoais"), secao));

    nome_ = new TextFormFieldWidget({.label = QStringLiteral("Nome"),
                                     .required = true,
                                     .onSaved = [c = cliente](const QString& texto) { c->setNome(texto); },
                                     .capitalizeSentences = true,
                                     .key = QStringLiteral("Nome")},
                                    secao);
    nome_->setText(cliente->nome());
    coluna->addWidget(nome_);

    email_ = new TextFormFieldWidget({.label = QStringLiteral("E-mail"),
                                      .validators = {std::make_shared<EmailValidator>()},
                                      .onSaved = [c = cliente](const QString& texto) { c->setEmail(texto); },
                                      .onChanged = [this](const QString& texto) { emailAlterado(texto); },
                                      .key = QStringLiteral("E-mail")},
                                     secao);
    email_->lineEdit()->setInputMethodHints(Qt::ImhEmailCharactersOnly | Qt::ImhNoAutoUppercase);
    enviarEmail_ = new QToolButton(email_->lineEdit());
    enviarEmail_->setObjectName(QStringLiteral("Btn enviar email"));
    enviarEmail_->setText(QStringLiteral("✉"));
    enviarEmail_->setToolTip(QStringLiteral("Enviar e-mail"));
    enviarEmail_->setAutoRaise(true);
    enviarEmail_->setCursor(Qt::PointingHandCursor);
    email_->trailingRow()->addWidget(enviarEmail_);
    // The refusal is caught here because an exception must not escape from a Qt slot into the
    // event loop; the operator sees it in a dialog instead.
    connect(enviarEmail_, &QToolButton::clicked, this, [this] {
        try {
            ClienteCadastroController::launcherUrlEmail(email_->text());
        } catch (...) {
            ErrorDialog::show(this, std::current_exception());
        }
    });
    email_->setText(cliente->email());
    // Called directly so the button starts right for the stored address, whether or not setting
    // the text reports a change.
    emailAlterado(cliente->email());
    coluna->addWidget(email_);

    // The mask is chosen from the stored document. Its change callback may run while the RG field
    // does not exist yet, which is why that handler checks the pointer.
    cpfCnpj_ = new TextFormFieldWidget({.label = QStringLiteral("CPF/CNPJ"),
                                        .validators = {std::make_shared<CnpjCpfValidator>()},
                                        .formatter = InputMasked::cnpjCpf(cliente->cnpjOuCpf()),
                                        .onSaved = [c = cliente](const QString& texto) { c->setCnpjOuCpf(texto); },
                                        .onChanged = [this](const QString& texto) { documentoAlterado(texto); },
                                        .key = QStringLiteral("CPF/CNPJ")},
                                       secao);
    cpfCnpj_->setText(cliente->cnpjOuCpf());
    coluna->addWidget(cpfCnpj_);

    ie_ = new TextFormFieldWidget({.label = QStringLiteral("IE"),
                                   .onSaved = [c = cliente](const QString& texto) {
                                       // An empty one is none at all, so it never meets another's.
                                       c->setInscricaoEstadual(texto.isEmpty() ? QString() : texto);
                                   },
                                   .maxLength = cliente_cadastro_page::kMaximoIe,
                                   .key = QStringLiteral("IE")},
                                  secao);
    cliente_cadastro_page::somenteDigitos(ie_);
    ie_->setText(cliente->inscricaoEstadual());
    coluna->addWidget(ie_);

    // Starts enabled or disabled by the document already in the store; afterwards the document's
    // change handler decides.
    rg_ = new TextFormFieldWidget({.label = QStringLiteral("RG"),
                                   .enabled = cliente->isPessoaFisica(),
                                   .validators = {std::make_shared<ValorMaximoValidator>(cliente_cadastro_page::kMaximoRg)},
                                   .onSaved = [c = cliente](const QString& texto) { c->setRg(texto); },
                                   .key = QStringLiteral("RG")},
                                  secao);
    cliente_cadastro_page::somenteDigitos(rg_);
    rg_->setText(cliente->rg());
    coluna->addWidget(rg_);

    // The member is still null while this widget is being constructed, so the callback leaves at
    // once if it is called that early. WhatsApp is offered from ten digits on: "(41) 99876-5432"
    // has eleven and shows the button, while "99876-5432" has nine and hides it.
    telefone_ = new TelefoneFormFieldWidget({.initialText = cliente->fone(),
                                             .showWhatsappButton = true,
                                             .onSaved = [c = cliente](const QString& texto) { c->setFone(texto); },
                                             .onChanged =
                                                 [this](const QString& texto) {
                                                     if (!telefone_) return;
                                                     if (auto* whatsapp = telefone_->findChild<QWidget*>(QStringLiteral("Btn whatsapp")))
                                                         whatsapp->setVisible(StringExtension::extractNumbers(texto).size() > 9);
                                                 }},
                                            secao);
    // Sets the first state by hand, by the same rule as the callback, which cannot do it during
    // construction.
    if (auto* whatsapp = telefone_->findChild<QWidget*>(QStringLiteral("Btn whatsapp")))
        whatsapp->setVisible(StringExtension::extractNumbers(cliente->fone()).size() > 9);
    coluna->addWidget(telefone_);
    return secao;
}

// Writes the document to the store at once, because whether the customer is a person is then asked
// of the store. With eleven digits the RG stays; the twelfth makes the document a company's, so
// the RG is emptied and disabled.
void ClienteCadastroPage::documentoAlterado(const QString& texto) {
    const std::shared_ptr<ClienteStore>& cliente = controller_->clienteStore();
    cliente->setCnpjOuCpf(texto);
    // A company has no identity card.
    if (!cliente->isPessoaFisica()) {
        // Both copies are cleared: text left in the field could be written back to the store on
        // saving. Going back to a CPF enables the field again but does not bring the number back.
        cliente->setRg(QString());
        if (rg_ && !rg_->text().isEmpty()) rg_->setText(QString());
    }
    if (rg_) rg_->setFieldEnabled(cliente->isPessoaFisica());
}

// Judges the trimmed address, as the mail launcher also trims it. "ana@" keeps the button hidden,
// and so does an empty field.
void ClienteCadastroPage::emailAlterado(const QString& texto) {
    if (enviarEmail_) enviarEmail_->setVisible(!texto.trimmed().isEmpty() && EmailValidator::isValidEmail(texto.trimmed()));
}

void ClienteCadastroPage::mostrarFinanceiro() {
    // Removes the rows of an earlier load first, so loading again does not double them. The layout
    // hands over the item but not its widget, so each is freed separately, the widget once control
    // is back in the event loop.
    while (QLayoutItem* item = linhasLayout_->takeAt(0)) {
        if (QWidget* w = item->widget()) w->deleteLater();
        delete item;
    }
    const auto& recebimentos = controller_->recebimentosPagamentos();
    financeiro_->setVisible(!recebimentos.isEmpty());
    // Leaves after the old rows are gone, so a customer with nothing open keeps neither rows nor a
    // visible section.
    if (recebimentos.isEmpty()) return;
    totalFinanceiro_->setText(DoubleExtension::money(controller_->valorTotalLiquidoRecebimentosPagamentos()));
    auto* cabecalho = new QWidget(linhasFinanceiro_);
    auto* linha = new QHBoxLayout(cabecalho);
    linha->setContentsMargins(0, 4, 0, 4);
    for (const QString& texto : {QStringLiteral("Vencimento"), QStringLiteral("Emissão")}) {
        auto* label = new QLabel(texto, cabecalho);
        label->setFont(AppTheme::current().font(13, QFont::Bold));
        linha->addWidget(label, 1);
    }
    auto* valor = new QLabel(QStringLiteral("Valor"), cabecalho);
    valor->setFont(AppTheme::current().font(13, QFont::Bold));
    linha->addWidget(valor, 0, Qt::AlignRight);
    linhasLayout_->addWidget(cabecalho);
    // Read once, so all the rows are judged against the same day even if midnight passes
    // meanwhile.
    const QDate hoje = QDate::currentDate();
    for (const auto& recebimento : recebimentos) {
        // A line goes above each row, the first included, which also parts the rows from the
        // headings.
        auto* divisor = new QFrame(linhasFinanceiro_);
        divisor->setFrameShape(QFrame::HLine);
        divisor->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::lightGrey().name()));
        linhasLayout_->addWidget(divisor);
        linhasLayout_->addWidget(new RecebimentoPagamentoWidget(*recebimento, true, hoje, linhasFinanceiro_));
    }
}

// Focus is requested on the next turn of the event loop, after the showing is finished. The line
// edit is the timer's context, so nothing runs if it is destroyed first. This happens at each
// showing, so the name gets the focus again when the page comes back into view.
void ClienteCadastroPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    QTimer::singleShot(0, nome_->lineEdit(), [edit = nome_->lineEdit()] { edit->setFocus(Qt::OtherFocusReason); });
}
