#pragma once

#include <optional>

#include "app/modules/administrativo/config_mesas_comandas/dtos/config_mesas_comandas_dto.h"

class Batch;
class DatabaseExecutor;

// The tables-and-tabs settings: one row.
class ConfigMesasComandasRepositoryLocal {
public:
    static void create(Batch& batch);
    // The live settings row, or none.
    static std::optional<ConfigMesasComandasDto> get(DatabaseExecutor& db);
};
