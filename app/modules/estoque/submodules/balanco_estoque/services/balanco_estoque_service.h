#pragma once

#include <memory>

#include "app/modules/administrativo/sincronizacao/submodules/balanco_estoque/services/i_balanco_estoque_sinc_service.h"
#include "app/modules/estoque/submodules/balanco_estoque/repositories/balanco_estoque_repository_local.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/repositories/prod_ajuste_estoque_repository_local.h"

// The stock counts. Finishing one writes the finished count and its stock adjustments in one
// transaction; while the centralised base is active the centralised base finishes it first,
// before that transaction opens, so a slow answer holds no lock other writers wait on, and a
// failure there writes nothing.
class BalancoEstoqueService {
public:
    // The sync service is needed only while the centralised base is active.
    BalancoEstoqueService(std::shared_ptr<BalancoEstoqueRepositoryLocal> balancos,
                          std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> ajustes,
                          std::shared_ptr<IBalancoEstoqueSincService> sinc);

    // Blocks on the network while the centralised base is active: run it off the interface
    // thread. Answers the count as written; the adjustments are the centralised base's, or,
    // when it gave none, one per counted product whose stock differs from what was counted.
    BalancoEstoqueFinalizado finalizar(BalancoEstoqueDto balanco);

private:
    std::shared_ptr<BalancoEstoqueRepositoryLocal> balancos_;
    std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> ajustes_;
    std::shared_ptr<IBalancoEstoqueSincService> sinc_;
};
