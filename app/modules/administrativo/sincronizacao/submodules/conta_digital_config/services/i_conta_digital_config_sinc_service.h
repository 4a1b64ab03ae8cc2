#pragma once

#include "app/modules/administrativo/config_conta_digital/dtos/conta_digital_config_dto.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"

// The digital-account settings' exchange with the centralised base (end point "configContaDigital").
class IContaDigitalConfigSincService : public IRecordSincService<ContaDigitalConfigDto> {};
