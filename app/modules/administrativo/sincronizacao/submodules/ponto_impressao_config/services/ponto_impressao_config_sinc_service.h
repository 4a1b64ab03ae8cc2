#pragma once

#include "app/modules/administrativo/ponto_impressao_config/repositories/ponto_impressao_config_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/ponto_impressao_config/contracts/ponto_impressao_config_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/ponto_impressao_config/services/i_ponto_impressao_config_sinc_service.h"

class PontoImpressaoConfigSincService
    : public RecordSincService<PontoImpressaoConfigDto, PontoImpressaoConfigContract,
                               PontoImpressaoConfigRepositoryLocal, IPontoImpressaoConfigSincService> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("PontoImpressaoConfig"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("configurações do ponto de impressão"); }

    void desvincularMonitorKds(const PontoImpressaoConfigDto& ponto) override {
        putOperacao(QStringLiteral("desvincular-monitor-kds"), ponto.base.id);
    }
};
