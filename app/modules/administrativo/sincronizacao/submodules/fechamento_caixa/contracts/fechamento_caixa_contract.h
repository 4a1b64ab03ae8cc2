#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/pdv/submodules/fechamento_caixa/dtos/fechamento_caixa_dto.h"

// A cash-register session as the centralised base stores it, with its totals per payment
// method under "fechamentoCaixaFormaPagamentos". Its movement lines are computed on each
// device and never travel: a session read here has none.
class FechamentoCaixaContract : public ISincContract<FechamentoCaixaDto> {
public:
    FechamentoCaixaContract() = default;
    FechamentoCaixaContract(std::optional<FechamentoCaixaDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    // Refuses an object without "idDispositivo".
    FechamentoCaixaContract& fromJson(const nlohmann::ordered_json& json) override;
};
