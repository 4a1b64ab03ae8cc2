#pragma once

#include "app/modules/administrativo/fiscal/repositories/configuracao_fiscal_repository_local.h"
#include "app/shared/services/base_config_service.h"

class ConfiguracaoFiscalService
    : public BaseConfigService<ConfiguracaoFiscalDto, IConfiguracaoFiscalRepositoryLocal> {
public:
    using BaseConfigService::BaseConfigService;
};
