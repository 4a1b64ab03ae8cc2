#pragma once

#include "app/modules/dorvak/submodules/config_dorvak/repositories/config_dorvak_repository_local.h"
#include "app/shared/services/base_config_service.h"

// The tax-data service settings: none until the store first links to the service.
class ConfigDorvakService : public BaseConfigService<ConfigDorvakDto, ConfigDorvakRepositoryLocal> {
public:
    using BaseConfigService::BaseConfigService;
};
