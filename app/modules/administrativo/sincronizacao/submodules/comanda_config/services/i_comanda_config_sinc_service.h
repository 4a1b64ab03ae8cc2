#pragma once

#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/dtos/comanda_config_dto.h"

// The exchange of the configured tabs with the centralised base (endpoint "comandaConfig"). Each
// call answers the record as the central server stored it; failures reach the caller as the client's exceptions.
class IComandaConfigSincService {
public:
    virtual ~IComandaConfigSincService() = default;

    virtual ComandaConfigDto post(const ComandaConfigDto& record) = 0;
    virtual ComandaConfigDto put(const ComandaConfigDto& record) = 0;
};
