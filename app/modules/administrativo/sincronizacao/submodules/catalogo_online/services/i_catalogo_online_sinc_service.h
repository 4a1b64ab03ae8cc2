#pragma once

#include "app/modules/administrativo/catalogo_online/dtos/configuracao_catalogo_dto.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"

// The online catalogue settings' exchange with the centralised base (end point
// "ConfiguracoesCatalogo").
class ICatalogoOnlineSincService : public IRecordSincService<ConfiguracaoCatalogoDto> {};
