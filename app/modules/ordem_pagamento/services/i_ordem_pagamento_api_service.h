#pragma once

#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_dto.h"

// The payment orders at the maker's payment-order service. Failures are the service client's
// (ApiException), raised unchanged.
class IOrdemPagamentoApiService {
public:
    virtual ~IOrdemPagamentoApiService() = default;
    // The order as the service holds it now.
    virtual OrdemPagamentoDto getById(int id) const = 0;
    // Creates the order at the service and answers it as the service holds it, its number set:
    // an answer without one fails as a malformed answer does (ContractTypeException). `chave`
    // names the order for the service: sent again with the same one, it answers the order it
    // created for it and creates none, so a send whose answer never came can be asked again.
    virtual OrdemPagamentoDto enviarOrdemPagamento(const OrdemPagamentoDto& ordem, const QString& chave) const = 0;
    // Completion means the service removed the order.
    virtual void cancelarOrdemPagamento(int id) const = 0;
    // Withdraws an order that waits on a POS, before the sale marks it cancelled. An order the
    // service does not know (404) waits on no POS either: that answer is logged and counts as
    // withdrawn. Any other refusal (an order already paid, no network) is raised.
    void retirarOrdemPendente(int id) const;
};
