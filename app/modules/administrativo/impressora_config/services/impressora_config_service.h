#pragma once

#include "app/modules/administrativo/impressora_config/repositories/impressora_config_repository_local.h"
#include "app/shared/services/base_config_service.h"

// The main printer's settings; `get` is nothing until the printer settings screen saved them.
using IImpressoraConfigService = BaseConfigService<ImpressoraConfigDto, IImpressoraConfigRepositoryLocal>;

class ImpressoraConfigService : public IImpressoraConfigService {
public:
    using IImpressoraConfigService::IImpressoraConfigService;
};
