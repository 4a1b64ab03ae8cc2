#pragma once

#include "app/modules/administrativo/pix_config/dtos/pix_config_dto.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"

// The static PIX settings' exchange with the centralised base (end point "PixConfig").
class IPixConfigSincService : public IRecordSincService<PixConfigDto> {};
