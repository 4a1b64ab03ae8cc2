#pragma once

#include <memory>
#include <optional>

#include "app/modules/administrativo/base_centralizada/services/base_centralizada_service.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/dados_empresa/services/dados_empresa_service.h"
#include "app/modules/administrativo/fiscal/services/configuracao_fiscal_service.h"
#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/modules/app_config/services/i_app_config_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/services/configuracao_ifood_service.h"

// The one access point to the single-row settings records. Every call reads the database
// again and nothing is kept, so a change saved a moment before is what the next call gives;
// the services' failures (a database locked for a backup, database errors) reach the caller.
class ConfigurationManager {
public:
    struct Services {
        std::shared_ptr<DadosEmpresaService> dadosEmpresa;
        std::shared_ptr<ConfiguracaoIFoodService> configuracaoIFood;
        std::shared_ptr<ConfiguracaoCatalogoService> configuracaoCatalogo;
        std::shared_ptr<IAppConfigService> appConfig;
        std::shared_ptr<NfeConfigService> nfeConfig;
        std::shared_ptr<ConfiguracaoFiscalService> configFiscal;
        std::shared_ptr<BaseCentralizadaService> baseCentralizada;
    };

    // Every service is required.
    explicit ConfigurationManager(Services services);

    std::optional<DadosEmpresaDto> dadosEmpresa() const;
    std::optional<ConfiguracaoIFoodDto> configuracaoIFood() const;
    std::optional<ConfiguracaoCatalogoDto> configuracaoCatalogo() const;
    std::optional<AppConfigDto> appConfig() const;
    std::optional<NfeConfigDto> nfeConfig() const;
    std::optional<ConfiguracaoFiscalDto> configFiscal() const;
    std::optional<BaseCentralizadaDto> baseCentralizada() const;

private:
    const Services services_;
};
