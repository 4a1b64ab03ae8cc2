#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/produto/submodules/prod_unidade/dtos/prod_unidade_dto.h"

// The units' exchange with the centralised base (endpoint "unidades").
class IUnidadeSincService : public IRecordSincService<ProdUnidadeDto> {};
