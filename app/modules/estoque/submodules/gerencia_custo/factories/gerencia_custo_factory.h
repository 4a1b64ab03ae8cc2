#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "app/modules/estoque/submodules/gerencia_custo/stores/gerencia_custo_store.h"

// The cost-management records of a stock entry's lines.
namespace GerenciaCustoFactory {

// One line of the entry as the records need it; `produto` as stored, none while the line has
// no product yet.
struct Linha {
    QString idItem;
    const ProdutoStore* produto = nullptr;
    double precoCusto = 0;
};

struct Registros {
    // One per product, in the order of the product's first line: the ones saved.
    QList<std::shared_ptr<GerenciaCustoStore>> gerenciaCustos;
    // A product's further lines whose cost differs from the one used, in the entry's order:
    // shown, never saved.
    QList<std::shared_ptr<GerenciaCustoStore>> itensIguais;
};

// The record of a line of `produto` (as stored) bought at `precoCusto`: a product priced by
// its margin keeps the margin and follows the new cost; one without a margin (exactly zero)
// keeps its sale price and shows the margin that price now gives.
std::unique_ptr<GerenciaCustoStore> daLinha(const ProdutoStore& produto, double precoCusto);

// Where the highest `custo` of `itens` is, a later one winning a tie; -1 for no items. The cost
// a product's lines are priced at, and the one its costs' dialog marks as used.
template <typename Itens, typename Custo>
qsizetype indiceDoMaiorCusto(const Itens& itens, Custo custo) {
    qsizetype escolhido = -1;
    for (qsizetype i = 0; i < itens.size(); ++i)
        if (escolhido < 0 || !(custo(itens[escolhido]) > custo(itens[i]))) escolhido = i;
    return escolhido;
}

// A product's lines, grouped by its id, give one record of the line of highest cost, the
// later line winning a tie. Fails with "Todos os produtos da entrada devem estar vinculados."
// when a line has no product.
Registros montar(const QList<Linha>& linhas);

}  // namespace GerenciaCustoFactory
