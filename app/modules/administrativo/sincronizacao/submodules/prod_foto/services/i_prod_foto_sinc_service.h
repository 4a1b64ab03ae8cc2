#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/produto/submodules/prod_foto/dtos/prod_foto_dto.h"

// The product photos' exchange with the centralised base (endpoint "prodFotos").
class IProdFotoSincService : public IRecordSincService<ProdFotoDto> {};
