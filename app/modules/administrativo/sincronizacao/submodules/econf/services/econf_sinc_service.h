#pragma once

#include "app/modules/administrativo/sincronizacao/services/base_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/econf/contracts/econf_contract.h"
#include "app/modules/nota_fiscal/submodules/econf/repositories/econf_repository_local.h"

// The financial-reconciliation events' sync: the engine's own upload, download and initial
// loads, 20 events to an upload request.
class EconfSincService : public BaseSincService<EconfDto, EconfContract, EconfRepositoryLocal> {
public:
    using BaseSincService::BaseSincService;

    QString endPoint() const override { return QStringLiteral("econfs"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("ECONFs"); }
    int dadosPorRequisicao() const override { return 20; }
};
