#pragma once

#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/repositories/configuracao_ifood_repository_local.h"
#include "app/shared/services/base_config_service.h"

class ConfiguracaoIFoodService : public BaseConfigService<ConfiguracaoIFoodDto, IConfiguracaoIFoodRepositoryLocal> {
public:
    using BaseConfigService::BaseConfigService;
};
