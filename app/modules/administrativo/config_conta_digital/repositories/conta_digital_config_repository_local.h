#pragma once

#include <optional>

#include "app/modules/administrativo/config_conta_digital/dtos/conta_digital_config_dto.h"

class Batch;
class DatabaseExecutor;

// The digital-account settings: at most one row.
class ContaDigitalConfigRepositoryLocal {
public:
    static void create(Batch& batch);
    // The live settings row, or none.
    static std::optional<ContaDigitalConfigDto> get(DatabaseExecutor& db);
};
