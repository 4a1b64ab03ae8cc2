/*
 * Ties the deposit's record, contract, local repository and interface to the shared
 * RecordSincService, which brings the exchange itself; the class adds just two names.
 */
#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/suprimento/contracts/suprimento_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/suprimento/services/i_suprimento_sinc_service.h"
#include "app/modules/pdv/submodules/suprimento/repositories/suprimento_repository_local.h"

class SuprimentoSincService
    : public RecordSincService<SuprimentoDto, SuprimentoContract, SuprimentoRepositoryLocal, ISuprimentoSincService> {
public:
    using RecordSincService::RecordSincService;

    /* The end point's name, kept apart from the description below although both hold the same text
       today. */
    QString endPoint() const override { return QStringLiteral("suprimentos"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("suprimentos"); }
};
