#pragma once

#include "app/modules/administrativo/config_mesas_comandas/dtos/config_mesas_comandas_dto.h"

// The exchange of the tables-and-tabs settings with the centralised base (endpoint "configMesasComandas"). Each
// call answers the record as the central server stored it; failures reach the caller as the client's exceptions.
class IConfigMesasComandasSincService {
public:
    virtual ~IConfigMesasComandasSincService() = default;

    virtual ConfigMesasComandasDto post(const ConfigMesasComandasDto& record) = 0;
    virtual ConfigMesasComandasDto put(const ConfigMesasComandasDto& record) = 0;
};
