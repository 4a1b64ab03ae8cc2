#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/pdv/submodules/venda/dtos/venda_forma_pagamento_dto.h"

// A payment of a sale, inside the sale's object (and the payments a delivery order's status
// change sends). It writes the payment's own device id, the contract's only when the payment
// has none, and hands that id to its transaction.
class VendaFormaPagamentoContract : public ISincContract<VendaFormaPagamentoDto> {
public:
    VendaFormaPagamentoContract() = default;
    VendaFormaPagamentoContract(VendaFormaPagamentoDto record, QString idDispositivo) : ISincContract(std::move(record), std::move(idDispositivo)) {}


    nlohmann::ordered_json toJson() const override;
    // The payment keeps the device id it reads; it is never closed in a cash register.
    VendaFormaPagamentoContract& fromJson(const nlohmann::ordered_json& json) override;
};
