#pragma once

#include "app/modules/administrativo/nfe_config/repositories/nfe_config_repository_local.h"
#include "app/shared/services/base_config_service.h"

class NfeConfigService : public BaseConfigService<NfeConfigDto, INfeConfigRepositoryLocal> {
public:
    using BaseConfigService::BaseConfigService;
};
