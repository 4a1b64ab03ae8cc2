#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/shared/dtos/cidade_dto.h"

// The cities' exchange with the centralised base (endpoint "cidades"): a deletion travels as
// an update carrying its deletion time.
class ICidadeSincService : public IRecordSincService<CidadeDto> {};
