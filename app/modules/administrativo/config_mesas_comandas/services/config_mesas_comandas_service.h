#pragma once

#include "app/modules/administrativo/config_mesas_comandas/services/i_config_mesas_comandas_service.h"

// Reads the settings row of this device's database.
class ConfigMesasComandasService : public IConfigMesasComandasService {
public:
    std::optional<ConfigMesasComandasDto> get() const override;
};
