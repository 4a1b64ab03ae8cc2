#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/dorvak/submodules/config_dorvak/dtos/config_dorvak_dto.h"

// The tax-data service settings' exchange with the centralised base (end point "ConfigDorvak").
class IConfigDorvakSincService : public IRecordSincService<ConfigDorvakDto> {};
