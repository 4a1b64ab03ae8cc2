#pragma once

#include "app/modules/administrativo/balanca_etiquetadora_config/dtos/config_balanca_etiquetadora_dto.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"

// The exchange of the label-scale settings with the centralised base (endpoint
// "configBalancaEtiquetadora").
class IConfigBalancaEtiquetadoraSincService : public IRecordSincService<ConfigBalancaEtiquetadoraDto> {};
