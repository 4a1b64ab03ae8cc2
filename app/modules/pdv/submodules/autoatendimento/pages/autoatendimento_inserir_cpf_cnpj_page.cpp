/*
 * Collects the document for the sale's note and moves on to payment. CONTINUAR validates and
 * stores what was typed, Não informar first checks the sale's total and stores an empty document,
 * and both end in irParaPagamento(). That method sets substituida_, so the page is replaced once.
 * An exception inside either action skips its remaining steps, including the page change.
 */
#include "app/modules/pdv/submodules/autoatendimento/pages/autoatendimento_inserir_cpf_cnpj_page.h"

#include <QVBoxLayout>

#include "app/modules/pdv/components/acao_pdv.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/autoatendimento/components/autoatendimento_pagina_widget.h"
#include "app/modules/pdv/submodules/autoatendimento/components/input_cpf_cnpj_com_teclado.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/widgets/pop_scope_widget.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/double_extension.h"
#include "pkg_utils/validators/cnpj_cpf_validator.h"
#include "pkg_utils/validators/input_validator.h"

AutoatendimentoInserirCpfCnpjPage::AutoatendimentoInserirCpfCnpjPage(PdvController& controller, QWidget* parent)
    : QWidget(parent), controller_(&controller), input_(new InputCpfCnpjComTeclado) {
    setObjectName(QStringLiteral("AutoatendimentoInserirCpfCnpjPage"));
    auto* pagina = new AutoatendimentoPaginaWidget(QStringLiteral("CPF/CNPJ"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Back never closes the page by itself: the document and the customer go first.
    layout->addWidget(new PopScopeWidget(pagina, false, nullptr, [this](bool saiu) {
        // saiu is false when back was asked for but the page stayed; voltar() then does the
        // clearing and the closing itself.
        if (!saiu) voltar();
    }));

    auto* formulario = new QWidget;
    // Equal maximum and minimum widths fix the form at the width of the kiosk's buttons.
    formulario->setMaximumWidth(AutoatendimentoPaginaWidget::kLarguraBotao);
    formulario->setMinimumWidth(AutoatendimentoPaginaWidget::kLarguraBotao);
    auto* coluna = new QVBoxLayout(formulario);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(AutoatendimentoPaginaWidget::kEspaco);
    coluna->addWidget(input_);
    ButtonWidgetOptions principal;
    principal.fontSize = 24;
    principal.key = QStringLiteral("Btn continuar cpf cnpj");
    // The local button has the same name as the method, so the lambda needs this-> to reach the
    // method; the same goes for naoInformar below.
    auto* continuar = new ButtonWidget([this] { this->continuar(); }, QStringLiteral("CONTINUAR"), principal);
    continuar->setMinimumHeight(AutoatendimentoPaginaWidget::kAlturaBotao);
    coluna->addWidget(continuar);
    ButtonWidgetOptions texto;
    texto.style = ButtonDefaultStyle::Transparent;
    texto.key = QStringLiteral("Btn nao informar");
    auto* naoInformar = new ButtonWidget([this] { this->naoInformar(); }, QStringLiteral("Não informar"), texto);
    coluna->addWidget(naoInformar);
    // The keypad keeps the keyboard: a tap on a button must not leave a typed key with nobody
    // to take it after "CPF/CNPJ inválido".
    continuar->setFocusPolicy(Qt::NoFocus);
    naoInformar->setFocusPolicy(Qt::NoFocus);
    pagina->conteudo()->addWidget(formulario, 0, Qt::AlignHCenter);
}

QString AutoatendimentoInserirCpfCnpjPage::validar(const QString& documento) {
    const InputValidator validador({std::make_shared<CnpjCpfValidator>()}, true);
    return validador.validate(documento);
}

void AutoatendimentoInserirCpfCnpjPage::continuar() {
    // After the replacement a late tap must not store the document again.
    if (substituida_) return;
    const QString erro = validar(input_->documento());
    // Passed on even when null, so a corrected document also replaces the message of an earlier
    // attempt.
    input_->setErro(erro);
    // The test is for null, not for empty: an empty but non-null message would still stop here.
    if (!erro.isNull() || !controller_) return;
    AcaoPdv::executarAgora(this, [this] {
        // The document is stored before the payment page opens, so that page starts with the sale
        // already carrying it.
        controller_->adicionarCpfCnpjNota(input_->documento());
        irParaPagamento();
    });
}

void AutoatendimentoInserirCpfCnpjPage::naoInformar() {
    if (!controller_) return;
    AcaoPdv::executarAgora(this, [this] {
        // Runs before the total is compared. If it throws, or the total is over the limit, neither
        // the stored document nor the page changes.
        controller_->verificarValorLimiteCpf();
        if (controller_->valorTotalVendaUltrapassaPermitidoSemDestinatariaNotaSefaz())
            throw AppException(QStringLiteral("O valor total ultrapassa limite permitido de ") + DoubleExtension::money(10000) +
                               QStringLiteral(" pelo Sefaz para compras sem destinatário."));
        controller_->adicionarCpfCnpjNota(QString());
        irParaPagamento();
    });
}

void AutoatendimentoInserirCpfCnpjPage::irParaPagamento() {
    // A second tap before this page is gone replaces nothing more.
    if (substituida_ || !controller_) return;
    // Set before the page is opened, so a tap handled during the opening finds the latch closed.
    substituida_ = true;
    controller_->abrirPaginaAutoatendimento(PdvController::kRotaPagamentoAutoatendimento, true);
}

void AutoatendimentoInserirCpfCnpjPage::voltar() {
    if (controller_) {
        // Undoes what this page may have stored, so a customer who returns to it later starts
        // without a document or a customer on the sale.
        controller_->adicionarCpfCnpjNota(QString());
        controller_->venda()->setCliente(nullptr);
    }
    MainWindow* janela = Navigator::instance().mainWindow();
    // popPage() acts on the page on top; without this check a late call could close a different
    // one.
    if (janela && janela->currentPage() == this) janela->popPage();
}
