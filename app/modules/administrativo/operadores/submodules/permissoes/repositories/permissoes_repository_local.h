#pragma once

#include <optional>

#include "app/modules/administrativo/operadores/submodules/permissoes/dtos/permissoes_dto.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/i_permissoes_repository_local.h"
#include "app/shared/sqflite/batch.h"

class DatabaseExecutor;

class PermissoesRepositoryLocal : public IPermissoesRepositoryLocal {
public:
    // Adds the table `permissoes_operadores` to a new database's batch.
    static void create(Batch& batch);
    // The live permissions record, or none when the table holds none.
    static std::optional<PermissoesDto> get(DatabaseExecutor& db);
    // The same, on the shared connection.
    std::optional<PermissoesDto> get() override;
};
