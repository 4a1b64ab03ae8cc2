#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/pdv/submodules/suprimento/dtos/suprimento_dto.h"

// The cash deposits' exchange with the centralised base (end point "suprimentos").
class ISuprimentoSincService : public IRecordSincService<SuprimentoDto> {};
