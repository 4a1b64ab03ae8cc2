#pragma once

#include <QString>

#include "app/modules/produto/dtos/produto_dto.h"
#include "app/modules/produto/stores/produto_store.h"

// How the count's screens write a product and its quantities.
namespace BalancoEstoqueTextos {

// The group's and the subgroup's descriptions joined by " - ".
QString grupoSubgrupo(const ProdutoStore& produto);
QString grupoSubgrupo(const ProdutoDto& produto);
// The quantity with the product's stock decimals ("." thousands, "," decimals), a blank and
// the unit.
QString quantidade(double quantidade, const ProdutoStore& produto);

}  // namespace BalancoEstoqueTextos
