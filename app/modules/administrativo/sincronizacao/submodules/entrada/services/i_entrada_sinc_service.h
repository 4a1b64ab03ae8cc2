#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/estoque/submodules/entrada/dtos/entrada_dto.h"

// The stock entries' exchange with the centralised base (end point "entrada").
class IEntradaSincService : public IRecordSincService<EntradaDto> {};
