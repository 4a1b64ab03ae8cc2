#pragma once

#include <optional>

#include "app/modules/administrativo/config_autoatendimento/dtos/config_autoatendimento_dto.h"

// The self-service kiosk settings.
class IConfigAutoatendimentoService {
public:
    virtual ~IConfigAutoatendimentoService() = default;
    // The live settings row, or none. Database failures reach the caller.
    virtual std::optional<ConfigAutoatendimentoDto> get() const = 0;
};
