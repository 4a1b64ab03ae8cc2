/*
 * Declares how one order is read, sent and cancelled through the `OrdemPagamentoApi` client held
 * by value in `api_`; the overrides are const, so a call never replaces that client.
 */
#pragma once

#include "app/modules/ordem_pagamento/api/ordem_pagamento_api.h"
#include "app/modules/ordem_pagamento/services/i_ordem_pagamento_api_service.h"

// The order resources "ordemPagamento/<id>" of the payment-order service.
class OrdemPagamentoApiService : public IOrdemPagamentoApiService {
public:
    explicit OrdemPagamentoApiService(OrdemPagamentoApi api);

    OrdemPagamentoDto getById(int id) const override;
    OrdemPagamentoDto enviarOrdemPagamento(const OrdemPagamentoDto& ordem, const QString& chave) const override;
    void cancelarOrdemPagamento(int id) const override;

private:
    OrdemPagamentoApi api_;
};
