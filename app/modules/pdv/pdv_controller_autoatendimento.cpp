// The self-service kiosk's way through the counter: the start screen, the pages after the sale
// screen, the order-done page and the way back to the start, and leaving the kiosk.
#include <QPointer>

#include "app/app_controller.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/shared/utils/coleta_dados_util.h"
#include "app/shared/utils/logger.h"

const QString PdvController::kRotaPdv = QStringLiteral("/pdv/");
const QString PdvController::kRotaOpcaoEntrega = QStringLiteral("/pdv/autoatendimento_opcao_entrega");
const QString PdvController::kRotaInserirCpfCnpj = QStringLiteral("/pdv/autoatendimento_inserir_cpf_cnpj");
const QString PdvController::kRotaPagamentoAutoatendimento = QStringLiteral("/pdv/autoatendimento_pagamento");
const QString PdvController::kRotaErroAposPagamento = QStringLiteral("/pdv/autoatendimento_erro_apos_pagamento");
const QString PdvController::kRotaPedidoRealizado = QStringLiteral("/pdv/autoatendimento_pedido_realizado");

// The page gets this controller as a plain pointer under the key "controller", so it works on the
// same sale and does not own the controller.
QVariantMap PdvController::argumentosAutoatendimento() {
    return {{QStringLiteral("controller"), QVariant::fromValue(this)}};
}

// Leaves the kiosk in the name of whoever authorised it. An operator with another login takes over
// the session, except a supervisor, who only authorises and leaves the current login in place.
void PdvController::sairAutoatendimento(const OperadorDto& operador) {
    AppController* app = s_.appController;
    const bool outro = app && (!app->operador() || app->operador()->login != operador.login);
    if (outro && operador.funcao != EnumFuncaoOperador::supervisor) {
        if (std::optional<AppConfigDto> config = s_.appConfigService->get()) {
            config->idOperador = operador.base ? operador.base->id : QString();
            // The stored password is emptied together with the change of operator id, so the
            // previous operator's password is not kept beside the new id.
            config->senhaOperadorLogado.clear();
            s_.appConfigService->saveOrUpdate(*config);
        }
        app->setOperador(operador);
        app->verificarServicoSincronizacao();
        ColetaDadosUtil::realizouLogin();
    }
    // A failure to release the screen is only logged, so the kiosk mode is still switched off and
    // the dashboard still opens.
    if (configAutoatendimento_.fixarTelaAutomaticamente && a_.modoQuiosqueService) {
        try {
            a_.modoQuiosqueService->liberarTela();
        } catch (const std::exception& e) {
            Logger::saveLogFile(e);
        }
    }
    if (app) app->setAutoatendimentoAtivo(false);
    emit voltarAoDashboard();
}

QCoro::Task<> PdvController::solicitarSaidaAutoatendimento() {
    // The controller may be destroyed while the permission dialog is open. The guarded pointer
    // then turns null and the coroutine ends without touching its members.
    QPointer<PdvController> self(this);
    QCoro::Task<std::optional<OperadorDto>> pedido = s_.dialogos->solicitarPermissao(
        QStringLiteral("É necessário permissão para sair do Autoatendimento."),
        QStringLiteral("Permissão concedida para sair do Autoatendimento."), EnumTipoAutenticacao::sairAutoatendimento);
    const std::optional<OperadorDto> autorizado = co_await std::move(pedido);
    if (!autorizado || !self) co_return;
    sairAutoatendimento(*autorizado);
}

void PdvController::resetarAutoatendimento(bool clicouEmNovoPedido) {
    // The flag is inverted: true, for a tap on new order, skips the start screen, and false brings
    // it back.
    setInicioAutoatendimento(!clicouEmNovoPedido);
    limparOperacao();
    if (s_.dialogos) s_.dialogos->fecharRotasAcima(kRotaPdv);
}

// Picks the first page that applies, in the order delivery option, CPF, payment. Passing false
// leaves the delivery page out, for the step that follows it: with delivery on and fiscal
// documents off, true gives the delivery page and false gives payment.
QString PdvController::proximaPaginaAutoatendimento(bool comOpcaoEntrega) {
    carregarConfigAutoatendimento();
    if (comOpcaoEntrega && configAutoatendimento_.opcoesEntregaHabilitadas) return kRotaOpcaoEntrega;
    if (notaFiscalHabilitada() && solicitarCpf_) return kRotaInserirCpfCnpj;
    return kRotaPagamentoAutoatendimento;
}

QCoro::Task<> PdvController::confirmarAutoatendimento() {
    QCoro::Task<> pagina = abrirPaginaAutoatendimento(proximaPaginaAutoatendimento(true));
    co_await std::move(pagina);
}

// The route is taken by value, so the coroutine owns its copy while suspended. The page's answer
// is awaited but dropped.
QCoro::Task<> PdvController::abrirPaginaAutoatendimento(QString rota, bool substituir) {
    QCoro::Task<std::optional<QVariant>> pagina = substituir ? s_.dialogos->substituirRota(rota, argumentosAutoatendimento())
                                                             : s_.dialogos->abrirRota(rota, argumentosAutoatendimento());
    co_await std::move(pagina);
}

void PdvController::setOpcaoEntregaAutoatendimento(EnumDeliveryTipoEntrega tipo) {
    // A fresh delivery replaces the whole previous one, so nothing set for an earlier choice
    // survives a change of mind.
    auto delivery = std::make_shared<VendaDeliveryStore>();
    delivery->setTipoEntrega(tipo);
    venda_->setDelivery(delivery);
}

// A sale without a payment has no active transaction; otherwise one active form of payment is
// enough.
bool PdvController::temTransacaoAtiva() const {
    if (!venda_->pagamento()) return false;
    for (const std::shared_ptr<VendaFormaPagamentoStore>& pagamento : venda_->pagamento()->formasPagamentos())
        if (pagamento->transacaoAtiva()) return true;
    return false;
}

// Gives true only when the refund went through and the kiosk was reset. A refused permission, a
// controller destroyed during either wait, or a transaction still active gives false and leaves
// the sale as it stands.
QCoro::Task<bool> PdvController::estornarPagamentoAutoatendimento(
    QWidget* context, std::function<QCoro::Task<bool>(std::exception_ptr)> onErroImpressao) {
    QPointer<PdvController> self(this);
    QCoro::Task<std::optional<OperadorDto>> pedido = s_.dialogos->solicitarPermissao(
        QStringLiteral("Necessário permissão para fazer estorno."),
        QStringLiteral("Permissão concedida para fazer estorno de dentro do Autoatendimento."),
        EnumTipoAutenticacao::cancelamentoFormaPagamento);
    const std::optional<OperadorDto> autorizado = co_await std::move(pedido);
    if (!autorizado || !self) co_return false;
    QCoro::Task<> cancelamento = cancelarTransacoesAtivas(context, std::move(onErroImpressao));
    co_await std::move(cancelamento);
    // A charge the refund could not cancel keeps its sale: it is never dropped with the money.
    if (!self || temTransacaoAtiva()) co_return false;
    resetarAutoatendimento();
    co_return true;
}
