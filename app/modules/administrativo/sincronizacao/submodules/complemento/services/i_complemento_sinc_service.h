#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/produto/submodules/prod_complemento/dtos/prod_complemento_dto.h"

// The add-on groups' exchange with the centralised base (endpoint "Complementos"), each group
// with its items.
class IComplementoSincService : public IRecordSincService<ProdComplementoDto> {};
