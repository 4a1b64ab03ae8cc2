#pragma once

#include "app/modules/administrativo/config_conta_digital/services/i_conta_digital_config_service.h"

// Reads the settings row of this device's database.
class ContaDigitalConfigService : public IContaDigitalConfigService {
public:
    std::optional<ContaDigitalConfigDto> get() const override;
};
