#pragma once

#include <QStringList>

#include "app/modules/administrativo/sincronizacao/submodules/ponto_impressao_config/services/i_ponto_impressao_config_sinc_service.h"

// The print points' exchange with the centralised base as a test sees it: each call, in order,
// as its verb and the point's description ("post Cozinha"); the cloud stores what it is sent.
class PontoImpressaoConfigSincGravada : public IPontoImpressaoConfigSincService {
public:
    PontoImpressaoConfigDto post(const PontoImpressaoConfigDto& p) override {
        enviados << QStringLiteral("post ") + p.descricao;
        return p;
    }
    PontoImpressaoConfigDto put(const PontoImpressaoConfigDto& p) override {
        enviados << QStringLiteral("put ") + p.descricao;
        return p;
    }
    void desvincularMonitorKds(const PontoImpressaoConfigDto& p) override {
        enviados << QStringLiteral("desvincular ") + p.descricao;
    }
    QStringList enviados;
};
