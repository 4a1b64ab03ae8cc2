/*
 * Binds the institution's DTO, contract, local repository and interface to the shared record sync,
 * adding only the end point and the entity's description.
 */
#pragma once

#include "app/modules/administrativo/instituicao_financeira/repositories/instituicao_financeira_repository_local.h"
#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/instituicao_financeira/contracts/instituicao_financeira_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/instituicao_financeira/services/i_instituicao_financeira_sinc_service.h"

/* The inherited constructors are the way in, so an instance is built from the local repository
   alone. */
class InstituicaoFinanceiraSincService
    : public RecordSincService<InstituicaoFinanceiraDto, InstituicaoFinanceiraContract,
                               InstituicaoFinanceiraRepositoryLocal, IInstituicaoFinanceiraSincService> {
public:
    using RecordSincService::RecordSincService;

    /* Part of the exchange with the server: the tests' fake base serves institutions under this
       exact name. */
    QString endPoint() const override { return QStringLiteral("instituicaoFinanceira"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("instituições financeiras"); }
};
