#pragma once

#include <optional>

#include "app/modules/administrativo/pix_config/dtos/pix_config_dto.h"

// The static PIX settings.
class IPixConfigService {
public:
    virtual ~IPixConfigService() = default;
    // The live settings row, or none. Database failures reach the caller.
    virtual std::optional<PixConfigDto> get() const = 0;
    // Stores the settings (a first save inserts the row) and answers them as stored; a record
    // that fails its checks, or that would leave the enabled online catalogue without a way to
    // pay, is refused with its message and nothing is written.
    virtual PixConfigDto saveOrUpdate(const PixConfigDto& config) = 0;
};
