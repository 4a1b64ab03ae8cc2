#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/pdv/submodules/fechamento_caixa/dtos/fechamento_caixa_forma_pagamento_dto.h"

// A closed session's total of one payment method, inside its session's object. A method the
// enumeration does not list reads as cash.
class FechamentoCaixaFormaPagamentoContract : public ISincContract<FechamentoCaixaFormaPagamentoDto> {
public:
    FechamentoCaixaFormaPagamentoContract() = default;
    FechamentoCaixaFormaPagamentoContract(std::optional<FechamentoCaixaFormaPagamentoDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    // Refuses an object without "idDispositivo".
    FechamentoCaixaFormaPagamentoContract& fromJson(const nlohmann::ordered_json& json) override;
};
