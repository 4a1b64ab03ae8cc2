/*
 * Serves payment-order requests from two sources: calls about a single order go to the
 * payment-order API, while the pending check asks the local repository.
 */
#include "app/modules/pdv/submodules/venda/services/venda_ordem_pagamento_service.h"

#include "app/modules/ordem_pagamento/services/envio_ordem_pagamento_venda.h"

VendaOrdemPagamentoService::VendaOrdemPagamentoService(std::shared_ptr<IVendaOrdemPagamentoRepositoryLocal> repository,
                                                       std::shared_ptr<IOrdemPagamentoApiService> api)
    : repository_(std::move(repository)), api_(std::move(api)) {}

// Nothing is caught or cached here: each call asks the API again, and its exceptions reach the
// caller.
OrdemPagamentoDto VendaOrdemPagamentoService::buscarOrdensPagamentoApi(int idOrdemPagamento) const {
    return api_->getById(idOrdemPagamento);
}

// Cancels at the API only. repository_ is not touched, so the local record of the order has to be
// updated by whoever calls this.
void VendaOrdemPagamentoService::removerOrdemPagamentoApi(int idOrdemPagamento) const {
    api_->cancelarOrdemPagamento(idOrdemPagamento);
}

void VendaOrdemPagamentoService::retirarOrdemPendente(int idOrdemPagamento) const {
    api_->retirarOrdemPendente(idOrdemPagamento);
}

// The lookup itself lives in EnvioOrdemPagamentoVenda. api_ is dereferenced here, so the service
// must be built with a non-null API, while terminais is handed on as the pointer it came as.
std::optional<int> VendaOrdemPagamentoService::numeroNoServico(const VendaDto& venda, const VendaOrdemPagamentoDto& registro,
                                                               const IOrdemPagamentoConfigPosService* terminais) const {
    return EnvioOrdemPagamentoVenda::numeroNoServico(*api_, terminais, venda, registro);
}

bool VendaOrdemPagamentoService::ordemPagamentoPendenteByIdVenda(const QString& idVenda) const {
    return repository_->ordemPagamentoPendenteByIdVenda(idVenda);
}
