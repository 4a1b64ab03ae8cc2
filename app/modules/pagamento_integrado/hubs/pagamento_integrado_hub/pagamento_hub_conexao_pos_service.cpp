/*
 * Links a POS app by turning the hub's aplicativoVinculado signal into the answer of one request,
 * with erro and a 10-second timer as ways to fail. Listeners and timer are ready before the
 * request is sent, and both are taken down before the connection is disposed and the outcome
 * handed back.
 */
#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_conexao_pos_service.h"

#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub.h"
#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_resultado.h"
#include "app/shared/time/app_timer.h"

PagamentoHubConexaoPOSService::PagamentoHubConexaoPOSService(std::shared_ptr<PagamentoHub> hub) : hub_(std::move(hub)) {}

QCoro::Task<POSHubDto> PagamentoHubConexaoPOSService::vincularPOS(QString codigoVinculacao) { return executar(hub_, std::move(codigoVinculacao)); }

QCoro::Task<POSHubDto> PagamentoHubConexaoPOSService::executar(std::shared_ptr<PagamentoHub> conexao, QString codigoVinculacao) {
    PagamentoHubResultado<POSHubDto> resultado;
    auto escuta = std::make_unique<QObject>();
    QObject::connect(conexao.get(), &PagamentoHub::aplicativoVinculado, escuta.get(),
                     [resultado](const POSHubDto& pos) { resultado.resolver(pos); });
    QObject::connect(conexao.get(), &PagamentoHub::erro, escuta.get(),
                     [resultado](const PagamentoErroHubDto& erro) { resultado.falhar(erro.mensagem); });
    // Counted from before the request: a slow connection eats into it.
    AppTimer prazo;
    prazo.setSingleShot(true);
    QObject::connect(&prazo, &AppTimer::timeout, escuta.get(), [resultado] { resultado.falhar(kTempoExcedido); });
    prazo.start(kEsperaMs);
    std::exception_ptr falha;
    POSHubDto pos;
    try {
        co_await conexao->vincularPOS(codigoVinculacao);
        // The listeners or the timer may already have settled the result while the request was
        // being sent; this wait then picks up that outcome.
        pos = co_await resultado.aguardar();
    } catch (...) {
        falha = std::current_exception();
    }
    // Timer and listeners go first, so nothing that happens while the connection closes can touch
    // the result.
    prazo.stop();
    escuta.reset();
    conexao->dispose();
    if (falha) std::rethrow_exception(falha);
    co_return pos;
}
