#pragma once

#include <optional>

#include "app/modules/administrativo/operadores/submodules/permissoes/dtos/permissoes_dto.h"
#include "app/shared/sqflite/batch.h"

class DatabaseExecutor;

class PermissoesRepositoryLocal {
public:
    // Adds the table `permissoes_operadores` to a new database's batch.
    static void create(Batch& batch);
    // The live permissions record, or none when the table holds none.
    static std::optional<PermissoesDto> get(DatabaseExecutor& db);
};
