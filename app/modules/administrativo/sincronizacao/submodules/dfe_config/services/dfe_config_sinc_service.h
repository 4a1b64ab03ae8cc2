/*
 * Ties the DF-e query state to its end point on top of the generic record service, and adds a way
 * to read all its states at once.
 */
#pragma once

#include "app/modules/administrativo/dfe_config/repositories/dfe_config_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/dfe_config/contracts/dfe_config_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/dfe_config/services/i_dfe_config_sinc_service.h"

class DfeConfigSincService
    : public RecordSincService<DfeConfigDto, DfeConfigContract, DfeConfigRepositoryLocal, IDfeConfigSincService> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("dfeconfig"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("configurações de notas fiscais"); }

    /* Copies the record out of each contract getAll returns. Contracts without a record are
       skipped, so the list may be shorter than the answer, or empty. */
    QList<DfeConfigDto> estados() override {
        QList<DfeConfigDto> estados;
        for (const DfeConfigContract& contract : getAll())
            if (contract.record()) estados.append(*contract.record());
        return estados;
    }
};
