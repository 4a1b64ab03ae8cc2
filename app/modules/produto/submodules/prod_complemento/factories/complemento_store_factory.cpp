/*
 * Turns add-on group records into edit models: the group's builder runs the item builder over the
 * records in their order and hands the finished list to the group's constructor. Both convert the
 * base fields through the same helper.
 */
#include "app/modules/produto/submodules/prod_complemento/factories/complemento_store_factory.h"

namespace {
BaseStoreFields storeFields(const std::optional<BaseDtoFields>& fields) {
    BaseStoreFields base;
    base.fromBaseDtoFields(fields);
    return base;
}
}  // namespace

std::shared_ptr<ProdComplementoItemStore> ComplementoItemStoreFactory::fromDto(const ProdComplementoItemDto& item) {
    return std::make_shared<ProdComplementoItemStore>(storeFields(item.base), item.idProdComplemento, item.descricao,
                                                      item.preco, item.idProdComplementoItemIFood);
}

std::shared_ptr<ProdComplementoStore> ComplementoStoreFactory::fromDto(const ProdComplementoDto& grupo) {
    ProdComplementoStore::Itens itens;
    for (const ProdComplementoItemDto& item : grupo.itens) itens.append(ComplementoItemStoreFactory::fromDto(item));
    // The maximum goes before the minimum here, the reverse of the record's own field order; both
    // are doubles, so a swap would still compile.
    return std::make_shared<ProdComplementoStore>(storeFields(grupo.base), grupo.idProdComplementoIFood,
                                                  grupo.idProdSubgrupo, itens, grupo.nome, grupo.limiteMaximo,
                                                  grupo.limiteMinimo, grupo.tipoComplemento);
}
