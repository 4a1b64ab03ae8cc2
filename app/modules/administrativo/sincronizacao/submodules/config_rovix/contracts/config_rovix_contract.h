#pragma once

#include "app/modules/administrativo/sincronizacao/contracts/i_sinc_contract.h"
#include "app/modules/rovix/dtos/rovix_dto.h"

// The driver-app settings as the centralised base stores them, with their last-change time. A
// missing polling device reads as empty text (no device polls); both switches and the device
// id are required.
class ConfigRovixContract : public ISincContract<RovixDto> {
public:
    ConfigRovixContract() = default;
    ConfigRovixContract(RovixDto record, QString idDispositivo)
        : ISincContract(std::move(record), std::move(idDispositivo)) {}

    nlohmann::ordered_json toJson() const override;
    ConfigRovixContract& fromJson(const nlohmann::ordered_json& json) override;
};
