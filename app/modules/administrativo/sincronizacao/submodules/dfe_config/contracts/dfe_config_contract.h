#pragma once

#include "app/modules/administrativo/dfe_config/dtos/dfe_config_dto.h"
#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"

// The DF-e query state as the centralised base stores it: with its last change time, and the
// device id last. Both NSUs, the next query time and the device id are required.
class DfeConfigContract : public ISincContract<DfeConfigDto> {
public:
    DfeConfigContract() = default;
    DfeConfigContract(std::optional<DfeConfigDto> record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    DfeConfigContract& fromJson(const nlohmann::ordered_json& json) override;
};
