#pragma once

#include "app/modules/administrativo/pix_config/services/i_pix_config_service.h"

// Reads the settings row of this device's database.
class PixConfigService : public IPixConfigService {
public:
    std::optional<PixConfigDto> get() const override;
};
