#pragma once

#include <optional>

#include "app/modules/administrativo/operadores/submodules/permissoes/dtos/permissoes_dto.h"

// The company's permission settings.
class IPermissoesService {
public:
    virtual ~IPermissoesService() = default;
    // The live record, or none when the table has none. Database failures reach the caller.
    virtual std::optional<PermissoesDto> get() = 0;
    // Inserts a record without creation time, else updates it; written through to the
    // centralised base first while it is active. Answers the record as saved.
    virtual PermissoesDto saveOrUpdate(const PermissoesDto& permissoes) = 0;
};
