#pragma once

#include "app/modules/administrativo/dfe_config/dtos/dfe_config_dto.h"
#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"

// The DF-e query state's exchange with the centralised base (endpoint "dfeconfig").
class IDfeConfigSincService : public IRecordSincService<DfeConfigDto> {
public:
    // Every state the centralised base holds for the company.
    virtual QList<DfeConfigDto> estados() = 0;
};
