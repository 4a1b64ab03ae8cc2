#pragma once

#include <optional>

#include "app/modules/administrativo/pix_config/dtos/pix_config_dto.h"
#include "app/shared/sqflite/batch.h"

class DatabaseExecutor;

// The static PIX settings: at most one live row.
class PixConfigRepositoryLocal {
public:
    // Adds the table `config_pix` to a new database's batch.
    static void create(Batch& batch);
    // The live settings row, or none. A row whose key type names no type cannot be read and
    // fails with AppException.
    static std::optional<PixConfigDto> get(DatabaseExecutor& db);
};
