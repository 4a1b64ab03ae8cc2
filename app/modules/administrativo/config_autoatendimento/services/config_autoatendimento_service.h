#pragma once

#include "app/modules/administrativo/config_autoatendimento/services/i_config_autoatendimento_service.h"

// Reads the settings row of this device's database.
class ConfigAutoatendimentoService : public IConfigAutoatendimentoService {
public:
    std::optional<ConfigAutoatendimentoDto> get() const override;
};
