/*
 * Checks product and base before reading the id, so a product without base fields also gives null.
 */
#include "app/modules/produto/submodules/prod_composicao/dtos/prod_composicao_item_dto.h"

#include "app/modules/produto/dtos/produto_dto.h"

QString ProdComposicaoItemDto::idProdutoItem() const {
    return produtoItem && produtoItem->base ? produtoItem->base->id : QString();
}
