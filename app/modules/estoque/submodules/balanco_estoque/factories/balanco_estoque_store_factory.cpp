/*
 * Builds the editable stores of a stock count, either blank or from a record. A count's record is
 * converted from the outside in: its base fields first, then each line and group through its own
 * factory, in the record's order.
 */
#include "app/modules/estoque/submodules/balanco_estoque/factories/balanco_estoque_store_factory.h"

#include "app/modules/produto/factories/produto_store_factory.h"

std::unique_ptr<BalancoEstoqueStore> BalancoEstoqueStoreFactory::novo() {
    return std::make_unique<BalancoEstoqueStore>(BaseStoreFields(), EnumStatusBalancoEstoque::pendente, BalancoEstoqueItemStores(),
                                                 GrupoBalancoEstoqueStores(), std::nullopt);
}

std::unique_ptr<BalancoEstoqueStore> BalancoEstoqueStoreFactory::fromDto(const BalancoEstoqueDto& balanco) {
    BaseStoreFields base;
    base.fromBaseDtoFields(balanco.base);
    BalancoEstoqueItemStores itens;
    itens.reserve(balanco.itens.size());
    for (const BalancoEstoqueItemDto& item : balanco.itens) itens.append(BalancoEstoqueItemStoreFactory::fromDto(item));
    GrupoBalancoEstoqueStores grupos;
    for (const GrupoBalancoEstoqueDto& grupo : balanco.grupos) grupos.append(GrupoBalancoEstoqueStoreFactory::fromDto(grupo));
    return std::make_unique<BalancoEstoqueStore>(std::move(base), balanco.status, std::move(itens), std::move(grupos),
                                                 balanco.operador);
}

std::shared_ptr<BalancoEstoqueItemStore> BalancoEstoqueItemStoreFactory::fromDto(const BalancoEstoqueItemDto& item) {
    BaseStoreFields base;
    base.fromBaseDtoFields(item.base);
    // The constructor takes the counted quantity before the previous stock, the reverse of the
    // record's field order. Both are doubles, so a swap would compile unnoticed.
    return std::make_shared<BalancoEstoqueItemStore>(std::move(base), item.idBalancoEstoque,
                                                     std::shared_ptr<ProdutoStore>(ProdutoStoreFactory::fromDto(item.produto)),
                                                     item.qtdEstoque, item.estoqueAnterior);
}

std::shared_ptr<GrupoBalancoEstoqueStore> GrupoBalancoEstoqueStoreFactory::fromDto(const GrupoBalancoEstoqueDto& grupo) {
    // A group present in the record is one the count covers, hence ticked; the group picker is
    // given only ticked groups as its current choice.
    return std::make_shared<GrupoBalancoEstoqueStore>(grupo.id, grupo.descricao, true);
}
