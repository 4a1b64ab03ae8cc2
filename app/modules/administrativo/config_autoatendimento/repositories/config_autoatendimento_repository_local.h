#pragma once

#include <optional>

#include "app/modules/administrativo/config_autoatendimento/dtos/config_autoatendimento_dto.h"

class Batch;
class DatabaseExecutor;

// The self-service kiosk settings; no row until the first save.
class ConfigAutoatendimentoRepositoryLocal {
public:
    static void create(Batch& batch);
    // The live settings row, or none.
    static std::optional<ConfigAutoatendimentoDto> get(DatabaseExecutor& db);
};
