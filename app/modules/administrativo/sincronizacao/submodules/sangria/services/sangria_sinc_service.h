/*
 * Ties the withdrawal's record, contract, local repository and interface to the shared
 * RecordSincService, which brings the exchange itself; the class adds just two names.
 */
#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/sangria/contracts/sangria_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/sangria/services/i_sangria_sinc_service.h"
#include "app/modules/pdv/submodules/sangria/repositories/sangria_repository_local.h"

class SangriaSincService
    : public RecordSincService<SangriaDto, SangriaContract, SangriaRepositoryLocal, ISangriaSincService> {
public:
    using RecordSincService::RecordSincService;

    /* Equal to the description below but independent of it: rewording one must leave the other
       alone. */
    QString endPoint() const override { return QStringLiteral("sangrias"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("sangrias"); }
};
