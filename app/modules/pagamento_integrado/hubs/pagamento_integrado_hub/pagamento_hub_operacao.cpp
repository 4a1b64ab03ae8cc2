#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_operacao.h"

#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_cancelamento_transacao_service.h"
#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_cobranca_service.h"
#include "app/modules/pagamento_integrado/hubs/pagamento_integrado_hub/pagamento_hub_conexao_pos_service.h"

PagamentoHubOperacao::PagamentoHubOperacao(std::shared_ptr<PagamentoHub> hub) : hub_(std::move(hub)) {}

QCoro::Task<TransacaoHubDto> PagamentoHubOperacao::cobrar(Cobranca cobranca) {
    co_return co_await PagamentoHubCobrancaService(hub_).cobrar(std::move(cobranca));
}

QCoro::Task<TransacaoHubDto> PagamentoHubOperacao::cancelarTransacao(Cancelamento cancelamento) {
    co_return co_await PagamentoHubCancelamentoTransacaoService(hub_).cancelarTransacao(std::move(cancelamento));
}

QCoro::Task<POSHubDto> PagamentoHubOperacao::vincularPOS(QString codigoVinculacao) {
    co_return co_await PagamentoHubConexaoPOSService(hub_).vincularPOS(std::move(codigoVinculacao));
}

QString PagamentoHubOperacao::serialCliente() const { return hub_->cliente() ? hub_->cliente()->serial : QString(); }

PagamentoHubFactory::PagamentoHubFactory(PagamentoHub::Preparar preparar) : preparar_(std::move(preparar)) {}

std::shared_ptr<IPagamentoHub> PagamentoHubFactory::novo() const {
    return std::make_shared<PagamentoHubOperacao>(std::make_shared<PagamentoHub>(preparar_));
}
