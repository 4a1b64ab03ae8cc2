#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/conta_pagar_receber/dtos/conta_pagar_receber_dto.h"

// A receivable or payable as the centralised base stores it; a sale's accounts travel in
// its contract under "contasPagarReceber". The sign travels as 1 (receivable) or 0, and an
// account without a creation time is written with the current time.
class ContaPagarReceberContract : public ISincContract<ContaPagarReceberDto> {
public:
    ContaPagarReceberContract() = default;
    ContaPagarReceberContract(std::optional<ContaPagarReceberDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    ContaPagarReceberContract& fromJson(const nlohmann::ordered_json& json) override;
};
