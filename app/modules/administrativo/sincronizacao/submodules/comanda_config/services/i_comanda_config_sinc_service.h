#pragma once

#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/dtos/comanda_config_dto.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"

// The exchange of the configured tabs with the centralised base (endpoint "comandaConfig"). Each
// call answers the record as the central server stored it; failures reach the caller as the client's exceptions.
class IComandaConfigSincService : public IRecordSincService<ComandaConfigDto> {};
