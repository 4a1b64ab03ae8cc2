#pragma once

#include "app/modules/administrativo/config_mesas_comandas/dtos/config_mesas_comandas_dto.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"

// The exchange of the tables-and-tabs settings with the centralised base (endpoint "configMesasComandas"). Each
// call answers the record as the central server stored it; failures reach the caller as the client's exceptions.
class IConfigMesasComandasSincService : public IRecordSincService<ConfigMesasComandasDto> {};
