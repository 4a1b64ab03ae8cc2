/*
 * Declares the payment-order service of a sale, which joins the local order repository and the
 * remote order API behind one interface.
 */
#pragma once

#include <memory>

#include "app/modules/ordem_pagamento/services/i_ordem_pagamento_api_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_ordem_pagamento_repository_local.h"
#include "app/modules/pdv/submodules/venda/services/i_venda_ordem_pagamento_service.h"

class VendaOrdemPagamentoService : public IVendaOrdemPagamentoService {
public:
    /* Both collaborators are needed: the methods dereference them without a null check. */
    VendaOrdemPagamentoService(std::shared_ptr<IVendaOrdemPagamentoRepositoryLocal> repository,
                               std::shared_ptr<IOrdemPagamentoApiService> api);

    /* The methods are const because the service keeps no state of its own;
       removerOrdemPagamentoApi still changes the order at the API. */
    OrdemPagamentoDto buscarOrdensPagamentoApi(int idOrdemPagamento) const override;
    void removerOrdemPagamentoApi(int idOrdemPagamento) const override;
    void retirarOrdemPendente(int idOrdemPagamento) const override;
    std::optional<int> numeroNoServico(const VendaDto& venda, const VendaOrdemPagamentoDto& registro,
                                       const IOrdemPagamentoConfigPosService* terminais) const override;
    bool ordemPagamentoPendenteByIdVenda(const QString& idVenda) const override;

private:
    /* Read only by ordemPagamentoPendenteByIdVenda; the other calls go through api_. */
    std::shared_ptr<IVendaOrdemPagamentoRepositoryLocal> repository_;
    std::shared_ptr<IOrdemPagamentoApiService> api_;
};
