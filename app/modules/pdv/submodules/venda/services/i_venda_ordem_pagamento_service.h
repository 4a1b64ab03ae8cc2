#pragma once

#include <QString>
#include <optional>

#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_dto.h"
#include "app/modules/ordem_pagamento/services/i_ordem_pagamento_config_pos_service.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_dto.h"

// One payment order of a sale: its state at the payment-order service, its cancellation there,
// and whether the sale still has one pending.
class IVendaOrdemPagamentoService {
public:
    virtual ~IVendaOrdemPagamentoService() = default;
    virtual OrdemPagamentoDto buscarOrdensPagamentoApi(int idOrdemPagamento) const = 0;
    // The caller then marks the sale's order cancelled and stores it.
    virtual void removerOrdemPagamentoApi(int idOrdemPagamento) const = 0;
    // The same when a bill is reopened: an order the service no longer knows counts as
    // withdrawn (IOrdemPagamentoApiService::retirarOrdemPendente).
    virtual void retirarOrdemPendente(int idOrdemPagamento) const = 0;
    // The number at the service of the sale's order `registro`, one never confirmed settled
    // with the service first; none when nothing waits on a POS for it
    // (EnvioOrdemPagamentoVenda::numeroNoServico).
    virtual std::optional<int> numeroNoServico(const VendaDto& venda, const VendaOrdemPagamentoDto& registro,
                                               const IOrdemPagamentoConfigPosService* terminais) const = 0;
    // Read from the local table alone, so it answers with no network.
    virtual bool ordemPagamentoPendenteByIdVenda(const QString& idVenda) const = 0;
};
