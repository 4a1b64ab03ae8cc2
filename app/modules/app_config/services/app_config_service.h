#pragma once

#include <memory>
#include <nlohmann/json.hpp>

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
    void saveTokenApi(const QString& token) { repository().saveTokenApi(token); }

    // Sends this installation's usage summary to the maker's application API, with
    // `deviceInfo` (the map the shell gathered at start-up) as its source of the version and
    // serial. Fails with "Dados empresa não cadastrado" before any request when the company
    // data is missing. The answer is not used.
    void enviarLogApi(const nlohmann::ordered_json& deviceInfo) const;

private:
    std::shared_ptr<IDadosEmpresaRepositoryLocal> dadosEmpresaRepository_;
    std::shared_ptr<IAppConfigDefaultUfRepositoryLocal> defaultUfRepository_;
};
