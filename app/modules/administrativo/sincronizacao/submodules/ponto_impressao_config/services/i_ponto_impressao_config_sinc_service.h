#pragma once

#include "app/modules/configuracoes/submodules/ponto_impressao_config/dtos/ponto_impressao_config_dto.h"

// The print points' exchange with the centralised base (endpoint "PontoImpressaoConfig").
// Failures reach the caller as the client's exceptions.
class IPontoImpressaoConfigSincService {
public:
    virtual ~IPontoImpressaoConfigSincService() = default;

    // A new point, and a changed or deleted one; each answers the record the cloud stored.
    virtual PontoImpressaoConfigDto post(const PontoImpressaoConfigDto& ponto) = 0;
    virtual PontoImpressaoConfigDto put(const PontoImpressaoConfigDto& ponto) = 0;
    // Removes the point's kitchen display link in the cloud.
    virtual void desvincularMonitorKds(const PontoImpressaoConfigDto& ponto) = 0;
};
