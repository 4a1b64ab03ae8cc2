#pragma once

#include "app/modules/administrativo/sincronizacao/services/record_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/submodules/prod_ajuste_estoque/contracts/prod_ajuste_estoque_contract.h"
#include "app/modules/administrativo/sincronizacao/submodules/prod_ajuste_estoque/services/i_prod_ajuste_estoque_sinc_service.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/repositories/prod_ajuste_estoque_repository_local.h"

// Another device's adjustment moves this device's stock through the table's triggers.
class ProdAjusteEstoqueSincService : public RecordSincService<ProdAjusteEstoqueDto, ProdAjusteEstoqueContract,
                                                             ProdAjusteEstoqueRepositoryLocal, IProdAjusteEstoqueSincService> {
public:
    using RecordSincService::RecordSincService;

    QString endPoint() const override { return QStringLiteral("AjusteEstoque"); }
    QString getDescricaoEntidade() const override { return QStringLiteral("ajustes de estoque"); }
    bool afetaEstoque() const override { return true; }
};
