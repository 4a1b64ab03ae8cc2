#pragma once

#include <optional>

#include "app/modules/administrativo/config_conta_digital/dtos/conta_digital_config_dto.h"

// The digital-account settings.
class IContaDigitalConfigService {
public:
    virtual ~IContaDigitalConfigService() = default;
    // The live settings row, or none. Database failures reach the caller.
    virtual std::optional<ContaDigitalConfigDto> get() const = 0;
};
