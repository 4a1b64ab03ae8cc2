#pragma once

#include "app/modules/administrativo/financeiro_config/dtos/financeiro_config_dto.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"

// The financial settings' exchange with the centralised base (end point "financeiroconfigs").
class IFinanceiroConfigSincService : public IRecordSincService<FinanceiroConfigDto> {};
