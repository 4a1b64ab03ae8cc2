#pragma once

#include <optional>

#include "app/modules/administrativo/operadores/submodules/permissoes/dtos/permissoes_dto.h"

// The operators' permissions record of the local database.
class IPermissoesRepositoryLocal {
public:
    virtual ~IPermissoesRepositoryLocal() = default;
    // The live record, or none when the table holds none. Database failures reach the caller.
    virtual std::optional<PermissoesDto> get() = 0;
};
