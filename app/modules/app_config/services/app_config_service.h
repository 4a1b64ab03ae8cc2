#pragma once

#include <memory>

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/app_config/repositories/app_config_default_uf_repository_local.h"
#include "app/modules/app_config/repositories/i_app_config_repository.h"
#include "app/modules/app_config/services/i_app_config_service.h"
#include "app/shared/services/base_config_service.h"

class AppConfigService : public BaseConfigService<AppConfigDto, IAppConfigRepository>,
                         public IAppConfigService {
public:
    AppConfigService(std::shared_ptr<IAppConfigRepository> repository,
                     std::shared_ptr<IDadosEmpresaRepositoryLocal> dadosEmpresaRepository,
                     std::shared_ptr<IAppConfigDefaultUfRepositoryLocal> defaultUfRepository);

    std::optional<AppConfigDto> get() const override;
    AppConfigDto saveOrUpdate(const AppConfigDto& record) override {
        return BaseConfigService::saveOrUpdate(record);
    }
    void saveExibirProdutosPDVEmGrid(bool exibir) override;

private:
    std::shared_ptr<IDadosEmpresaRepositoryLocal> dadosEmpresaRepository_;
    std::shared_ptr<IAppConfigDefaultUfRepositoryLocal> defaultUfRepository_;
};
