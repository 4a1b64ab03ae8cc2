#pragma once

#include <QList>
#include <QString>

#include "app/modules/produto/submodules/prod_composicao/dtos/prod_composicao_item_dto.h"
#include "app/modules/produto/submodules/prod_composicao/enums/enum_tipo_produto_composicao.h"

// A product's composition: the products it is made of.
struct ProdComposicaoDto {
    QString idProduto;
    QList<ProdComposicaoItemDto> produtosComposicao;
    EnumTipoProdutoComposicao tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
};
