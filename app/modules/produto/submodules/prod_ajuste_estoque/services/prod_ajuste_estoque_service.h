#pragma once

#include <memory>

#include "app/modules/produto/submodules/prod_ajuste_estoque/repositories/prod_ajuste_estoque_repository_local.h"
#include "app/shared/services/base_service.h"

// Stock adjustments reach the central server with the record that causes them, so this
// service has no write-through of its own.
class ProdAjusteEstoqueService : public BaseService<ProdAjusteEstoqueDto, ProdAjusteEstoqueRepositoryLocal> {
public:
    explicit ProdAjusteEstoqueService(std::shared_ptr<ProdAjusteEstoqueRepositoryLocal> repository)
        : BaseService(std::move(repository)) {}
};
