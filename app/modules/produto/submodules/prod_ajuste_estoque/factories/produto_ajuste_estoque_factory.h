#pragma once

#include "app/modules/produto/submodules/prod_ajuste_estoque/dtos/prod_ajuste_estoque_dto.h"

// Stock is never corrected by deleting an adjustment: the reversal is a further one.
namespace ProdutoAjusteEstoqueFactory {

// The opposite quantity on the same product, device and entry, under a new id; its times
// are set when it is saved.
ProdAjusteEstoqueDto criarDesajuste(const ProdAjusteEstoqueDto& ajuste);

}  // namespace ProdutoAjusteEstoqueFactory
