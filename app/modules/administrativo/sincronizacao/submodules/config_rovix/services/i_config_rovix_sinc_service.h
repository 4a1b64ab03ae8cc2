#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/rovix/dtos/rovix_dto.h"

// The driver-app settings' exchange with the centralised base (end point "ConfigRovix").
class IConfigRovixSincService : public IRecordSincService<RovixDto> {};
