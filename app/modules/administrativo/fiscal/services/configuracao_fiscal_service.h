#pragma once

#include "app/modules/administrativo/fiscal/repositories/configuracao_fiscal_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/write_through_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/configuracao_fiscal/services/i_configuracao_fiscal_sinc_service.h"
#include "app/shared/services/base_config_service.h"

// The products' default tax rules; while the centralised base is active each write goes there
// first.
class ConfiguracaoFiscalService : public WriteThroughService<ConfiguracaoFiscalDto, IConfiguracaoFiscalRepositoryLocal,
                                                             BaseConfigService, IConfiguracaoFiscalSincService> {
public:
    explicit ConfiguracaoFiscalService(std::shared_ptr<IConfiguracaoFiscalRepositoryLocal> repository,
                                       std::shared_ptr<IConfiguracaoFiscalSincService> sinc = nullptr)
        : WriteThroughService(std::move(repository), std::move(sinc)) {}
};
