#pragma once

#include <QString>
#include <optional>

#include "app/modules/produto/submodules/prod_composicao/enums/enum_tipo_produto_composicao.h"
#include "app/modules/produto/submodules/prod_composicao/submodules/prod_multissabor/enums/enum_forma_calculo_multissabor.h"

// The multi-flavour settings of a product.
struct ProdMultissaborDto {
    QString idProduto;
    // Most flavours a customer may choose; none means no limit.
    std::optional<int> limiteSabores;
    EnumFormaCalculoMultissabor formaCalculoMultissabor = EnumFormaCalculoMultissabor::proporcional;
    EnumTipoProdutoComposicao tipoProdutoComposicao = EnumTipoProdutoComposicao::multissabor;
};
