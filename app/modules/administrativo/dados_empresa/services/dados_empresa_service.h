#pragma once

#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/shared/services/base_config_service.h"

// Reads and saves the company data, the one record that describes the shop.
class DadosEmpresaService : public BaseConfigService<DadosEmpresaDto, IDadosEmpresaRepositoryLocal> {
public:
    using BaseConfigService::BaseConfigService;
};
