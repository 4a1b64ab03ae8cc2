#pragma once

#include "app/modules/administrativo/balanca_checkout_config/repositories/balanca_checkout_config_repository_local.h"
#include "app/shared/services/base_config_service.h"

using IBalancaCheckoutConfigService = BaseConfigService<BalancaCheckoutConfigDto, BalancaCheckoutConfigRepositoryLocal>;

// The checkout-scale settings as the counter and the settings screen read them; nothing of its
// own, and no cloud write-through: the scale belongs to this device.
class BalancaCheckoutConfigService : public IBalancaCheckoutConfigService {
public:
    using IBalancaCheckoutConfigService::IBalancaCheckoutConfigService;
};
