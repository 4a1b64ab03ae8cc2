#pragma once

#include "app/modules/administrativo/financeiro_config/dtos/financeiro_config_dto.h"
#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"

// The financial settings as the centralised base stores them. A missing kind of interest
// reads as the kind stored as 0; the device id is required.
class FinanceiroConfigContract : public ISincContract<FinanceiroConfigDto> {
public:
    FinanceiroConfigContract() = default;
    FinanceiroConfigContract(std::optional<FinanceiroConfigDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    FinanceiroConfigContract& fromJson(const nlohmann::ordered_json& json) override;
};
