#include "app/modules/administrativo/operadores/submodules/permissoes/services/permissoes_service.h"

#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/permissoes_repository_local.h"
#include "app/shared/sqflite/sqflite_helper.h"

std::optional<PermissoesDto> PermissoesService::get() { return PermissoesRepositoryLocal::get(*SQFLiteHelper().getDb()); }
