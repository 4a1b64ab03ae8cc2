#pragma once

#include "app/modules/administrativo/balanca_checkout_config/repositories/balanca_checkout_config_repository_local.h"
#include "app/shared/services/base_config_service.h"

// The checkout-scale settings as the counter reads them.
class BalancaCheckoutConfigService : public BaseConfigService<BalancaCheckoutConfigDto, BalancaCheckoutConfigRepositoryLocal> {
public:
    using BaseConfigService::BaseConfigService;
};
