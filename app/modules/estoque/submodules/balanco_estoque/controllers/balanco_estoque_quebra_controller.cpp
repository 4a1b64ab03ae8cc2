#include "app/modules/estoque/submodules/balanco_estoque/controllers/balanco_estoque_quebra_controller.h"

void BalancoEstoqueQuebraController::load(const BalancoEstoqueStore& balanco) {
    // The summary's list paints line stores, as the counting list does: the merged lines become
    // ones here, where they are shown, each known by its product, of which it is the only line.
    const BalancoEstoqueItensAgrupados agrupados = balanco.itensAgrupados();
    BalancoEstoqueItemStores linhas;
    linhas.reserve(agrupados.size());
    for (const BalancoEstoqueItemAgrupado& a : agrupados)
        linhas.append(std::make_shared<BalancoEstoqueItemStore>(BaseStoreFields(a.produto->base().id), balanco.base().id,
                                                                a.produto, a.qtdEstoque, a.estoqueAnterior));
    linhas_ = std::move(linhas);
    emit changed();
}
