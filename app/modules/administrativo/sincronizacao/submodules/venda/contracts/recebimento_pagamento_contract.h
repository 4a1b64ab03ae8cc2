#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/conta_pagar_receber/dtos/recebimento_pagamento_dto.h"

// The receipt of a customer's instalment made with a sale, inside the sale's object. The
// receivable travels as its id only; reading gives a receivable holding only that id.
class RecebimentoPagamentoContract : public ISincContract<RecebimentoPagamentoDto> {
public:
    RecebimentoPagamentoContract() = default;
    RecebimentoPagamentoContract(RecebimentoPagamentoDto record, QString idDispositivo) : ISincContract(std::move(record), std::move(idDispositivo)) {}


    nlohmann::ordered_json toJson() const override;
    RecebimentoPagamentoContract& fromJson(const nlohmann::ordered_json& json) override;
};
