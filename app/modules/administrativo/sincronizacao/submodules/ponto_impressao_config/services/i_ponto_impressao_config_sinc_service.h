#pragma once

#include "app/modules/administrativo/sincronizacao/services/i_record_sinc_service.h"
#include "app/modules/configuracoes/submodules/ponto_impressao_config/dtos/ponto_impressao_config_dto.h"

// The print points' exchange with the centralised base (endpoint "PontoImpressaoConfig").
class IPontoImpressaoConfigSincService : public IRecordSincService<PontoImpressaoConfigDto> {
public:
    // Removes the point's kitchen display link in the cloud.
    virtual void desvincularMonitorKds(const PontoImpressaoConfigDto& ponto) = 0;
};
