#pragma once

#include <memory>

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/ncm_config/repositories/i_ncm_config_repository_local.h"
#include "app/modules/administrativo/ncm_config/services/i_ncm_config_service.h"

class IAppConfigService;

class NcmConfigService : public INcmConfigService {
public:
    NcmConfigService(std::shared_ptr<INcmConfigRepositoryLocal> repository,
                     std::shared_ptr<IAppConfigService> appConfigService,
                     std::shared_ptr<IDadosEmpresaRepositoryLocal> dadosEmpresaRepository);

    void initializeData() override;
    void fillNcmConfig(const QString& uf) override;

private:
    // The state abbreviation of the company's city; null when there is no company or no city.
    QString siglaEstadoDaEmpresa() const;

    std::shared_ptr<INcmConfigRepositoryLocal> repository_;
    std::shared_ptr<IAppConfigService> appConfigService_;
    std::shared_ptr<IDadosEmpresaRepositoryLocal> dadosEmpresaRepository_;
};
