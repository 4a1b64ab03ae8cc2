/*
 * Binds the shared record sync to add-on groups. RecordSincService receives the DTO, the contract
 * that turns it into JSON, the local repository and the service interface as template arguments;
 * the class here adds the endpoint and the entity name, and inherits its constructors.
 */
#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/complemento/contracts/complemento_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/complemento/services/i_complemento_sinc_service.h"
#include "app/modules/produto/submodules/prod_complemento/repositories/prod_complemento_repository_local.h"

// An add-on group goes out as its repository read it, with its items.
class ComplementoSincService : public RecordSincService<ProdComplementoDto, ComplementoContract,
                                                       ProdComplementoRepositoryLocal, IComplementoSincService> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("Complementos"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("complementos"); }
};
