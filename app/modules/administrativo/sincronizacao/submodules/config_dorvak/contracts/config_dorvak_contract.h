#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/dorvak/submodules/config_dorvak/dtos/config_dorvak_dto.h"

// The tax-data service settings as the centralised base stores them: the switch (required),
// the company's token and the device that polls the service (none named reads as the all-zero
// id).
class ConfigDorvakContract : public ISincContract<ConfigDorvakDto> {
public:
    ConfigDorvakContract() = default;
    ConfigDorvakContract(ConfigDorvakDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    ConfigDorvakContract& fromJson(const nlohmann::ordered_json& json) override;
};
