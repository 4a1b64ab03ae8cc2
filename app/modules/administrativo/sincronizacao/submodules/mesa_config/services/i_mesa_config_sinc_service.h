#pragma once

#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/dtos/mesa_config_dto.h"

// The exchange of the configured tables with the centralised base (endpoint "mesaConfig"). Each
// call answers the record as the central server stored it; failures reach the caller as the client's exceptions.
class IMesaConfigSincService {
public:
    virtual ~IMesaConfigSincService() = default;

    virtual MesaConfigDto post(const MesaConfigDto& record) = 0;
    virtual MesaConfigDto put(const MesaConfigDto& record) = 0;
};
