#pragma once

#include "app/modules/administrativo/nfe_config/dtos/nfe_config_dto.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"

// The NF-e settings' exchange with the centralised base (endpoint "NfeConfigs").
class INfeConfigSincService : public IRecordSincService<NfeConfigDto> {};
