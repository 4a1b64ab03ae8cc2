/*
 * Pairs a transaction record with a device id and declares both directions of its JSON form.
 */
#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_forma_pagamento_transacao_dto.h"

// The electronic transaction of a sale payment, inside the payment's object.
class VendaFormaPagamentoTransacaoContract : public ISincContract<VendaFormaPagamentoTransacaoDto> {
public:
    // For reading: construct without a record, then call fromJson, which returns the same object
    // so that record() can be chained.
    VendaFormaPagamentoTransacaoContract() = default;
    VendaFormaPagamentoTransacaoContract(VendaFormaPagamentoTransacaoDto record, QString idDispositivo) : ISincContract(std::move(record), std::move(idDispositivo)) {}


    nlohmann::ordered_json toJson() const override;
    VendaFormaPagamentoTransacaoContract& fromJson(const nlohmann::ordered_json& json) override;
};
