#pragma once

#include <memory>

#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/submodules/prod_complemento/services/prod_complemento_service.h"

// The flavours' service over the test's database, with no centralised base.
inline std::shared_ptr<ProdComposicaoItemService> composicaoItemServiceLocal() {
    return std::make_shared<ProdComposicaoItemService>(
        std::make_shared<ProdComposicaoItemRepositoryLocal>(
            [p = std::make_shared<ProdutoRepositoryLocal>()](const QStringList& ids) { return p->getByIds(ids); }),
        nullptr);
}

// The product service with every collaborator of its own kind over the test's database, and
// the given exchange with the centralised base (none: a local base only).
inline std::shared_ptr<ProdutoService> produtoServiceCompleto(std::shared_ptr<IProdutoSincService> sinc = nullptr) {
    return std::make_shared<ProdutoService>(
        std::make_shared<ProdutoRepositoryLocal>(), std::move(sinc),
        composicaoItemServiceLocal(), std::make_shared<ProdComplementoService>(std::make_shared<ProdComplementoRepositoryLocal>()),
        std::make_shared<ProdGrupoService>(std::make_shared<ProdGrupoRepositoryLocal>(), nullptr));
}
