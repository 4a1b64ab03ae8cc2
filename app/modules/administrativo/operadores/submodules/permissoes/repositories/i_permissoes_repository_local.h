#pragma once

#include "app/modules/administrativo/operadores/submodules/permissoes/dtos/permissoes_dto.h"
#include "app/shared/repositories/base_config_repository_local.h"

// The operators' permissions record of the local database: its `get` is the first live row,
// or none while the table holds none.
class IPermissoesRepositoryLocal : public BaseConfigRepositoryLocal<PermissoesDto> {};
