#include "app/modules/app_config/services/app_config_service.h"

AppConfigService::AppConfigService(std::shared_ptr<IAppConfigRepository> repository,
                                   std::shared_ptr<IDadosEmpresaRepositoryLocal> dadosEmpresaRepository,
                                   std::shared_ptr<IAppConfigDefaultUfRepositoryLocal> defaultUfRepository)
    : BaseConfigService(std::move(repository)),
      dadosEmpresaRepository_(std::move(dadosEmpresaRepository)),
      defaultUfRepository_(std::move(defaultUfRepository)) {}

std::optional<AppConfigDto> AppConfigService::get() const {
    std::optional<AppConfigDto> config = repository().get();
    if (config) config->appConfigDefaultUf = defaultUfRepository_->getAll();
    return config;
}

void AppConfigService::saveExibirProdutosPDVEmGrid(bool exibir) {
    repository().saveExibirProdutosPDVEmGrid(exibir);
}
