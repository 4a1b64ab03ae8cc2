#pragma once

#include "app/modules/administrativo/financeiro_config/repositories/financeiro_config_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/write_through_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/financeiro_config/services/i_financeiro_config_sinc_service.h"
#include "app/shared/services/base_config_service.h"

// The financial settings' single row. While the centralised base is active a save reaches it
// first and the row stores what it answered.
class FinanceiroConfigService : public WriteThroughService<FinanceiroConfigDto, FinanceiroConfigRepositoryLocal,
                                                           BaseConfigService, IFinanceiroConfigSincService> {
public:
    using WriteThroughService::WriteThroughService;
};
