/*
 * Ties the unit's record, contract, local repository and interface to the shared
 * RecordSincService, which brings the exchange itself; the class adds just two names.
 */
#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/unidade/contracts/unidade_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/unidade/services/i_unidade_sinc_service.h"
#include "app/modules/produto/submodules/prod_unidade/repositories/prod_unidade_repository_local.h"

class UnidadeSincService
    : public RecordSincService<ProdUnidadeDto, UnidadeContract, ProdUnidadeRepositoryLocal, IUnidadeSincService> {
public:
    using RecordSincService::RecordSincService;

    /* The same text as the description below, yet separate from it: rewording one must leave the
       other alone. */
    QString endPoint() const override { return QStringLiteral("unidades"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("unidades"); }
};
