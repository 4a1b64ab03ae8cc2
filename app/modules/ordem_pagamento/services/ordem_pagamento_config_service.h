#pragma once

#include "app/modules/ordem_pagamento/repositories/ordem_pagamento_config_repository_local.h"
#include "app/shared/services/base_config_service.h"

// The payment-order settings row. Nothing on this device writes it: it arrives from the
// centralised base, so the service has no write-through of its own.
class OrdemPagamentoConfigService : public BaseConfigService<OrdemPagamentoConfigDto, OrdemPagamentoConfigRepositoryLocal> {
public:
    using BaseConfigService::BaseConfigService;
};
