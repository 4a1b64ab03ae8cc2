#pragma once

#include "app/modules/administrativo/ponto_impressao_config/repositories/ponto_impressao_config_repository_local.h"
#include "app/shared/services/base_service.h"

class IPontoImpressaoConfigService : public BaseService<PontoImpressaoConfigDto, IPontoImpressaoConfigRepository> {
public:
    using BaseService::BaseService;

    // The points kitchen orders go to: live, printing on, in the table's order.
    virtual QList<PontoImpressaoConfigDto> getAllPontosImpressaoComImpressaoHabilitada() const {
        return repository().getAllPontosImpressaoComImpressaoHabilitada();
    }
    // A live point has printing on.
    virtual bool temPontoImpressaoConfigurado() const { return repository().temPontoImpressaoConfigurado(); }
};

// The print points' records.
class PontoImpressaoConfigService : public IPontoImpressaoConfigService {
public:
    using IPontoImpressaoConfigService::IPontoImpressaoConfigService;
};
