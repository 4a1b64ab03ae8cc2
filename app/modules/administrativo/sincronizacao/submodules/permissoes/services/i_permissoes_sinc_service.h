#pragma once

#include "app/modules/administrativo/operadores/submodules/permissoes/dtos/permissoes_dto.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"

// The permission settings' exchange with the centralised base.
class IPermissoesSincService : public IRecordSincService<PermissoesDto> {};
