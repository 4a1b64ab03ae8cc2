#pragma once

#include <QString>

#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_dto.h"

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
    // Read from the local table alone, so it answers with no network.
    virtual bool ordemPagamentoPendenteByIdVenda(const QString& idVenda) const = 0;
};
