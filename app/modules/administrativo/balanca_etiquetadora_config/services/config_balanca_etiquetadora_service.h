#pragma once

#include "app/modules/administrativo/balanca_etiquetadora_config/repositories/config_balanca_etiquetadora_repository_local.h"
#include "app/shared/services/base_config_service.h"

// The label-scale settings as the counter reads them.
class ConfigBalancaEtiquetadoraService
    : public BaseConfigService<ConfigBalancaEtiquetadoraDto, ConfigBalancaEtiquetadoraRepositoryLocal> {
public:
    using BaseConfigService::BaseConfigService;
};
