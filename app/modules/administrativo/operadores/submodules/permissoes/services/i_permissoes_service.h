#pragma once

#include <optional>

#include "app/modules/administrativo/operadores/submodules/permissoes/dtos/permissoes_dto.h"

// Reads the permissions record of table permissoes_operadores.
class IPermissoesService {
public:
    virtual ~IPermissoesService() = default;
    // The live record, or none when the table has none. Database failures reach the caller.
    virtual std::optional<PermissoesDto> get() = 0;
};
