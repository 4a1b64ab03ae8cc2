#pragma once

#include "app/modules/administrativo/operadores/submodules/permissoes/services/i_permissoes_service.h"

// The operators' permission settings as the local database holds them.
class PermissoesService : public IPermissoesService {
public:
    std::optional<PermissoesDto> get() override;
};
