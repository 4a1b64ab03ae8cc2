#pragma once

#include <optional>

#include "app/modules/administrativo/pix_config/dtos/pix_config_dto.h"

// The static PIX settings.
class IPixConfigService {
public:
    virtual ~IPixConfigService() = default;
    // The live settings row, or none. Database failures reach the caller.
    virtual std::optional<PixConfigDto> get() const = 0;
};
