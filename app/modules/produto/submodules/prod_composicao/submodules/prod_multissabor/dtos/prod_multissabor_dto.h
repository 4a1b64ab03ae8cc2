#pragma once

#include <optional>

#include "app/modules/produto/submodules/prod_composicao/dtos/prod_composicao_dto.h"
#include "app/modules/produto/submodules/prod_composicao/submodules/prod_multissabor/enums/enum_forma_calculo_multissabor.h"

// The multi-flavour settings of a product; its type is always multissabor. Built from the
// product row with no items: the composition service reads them when they are needed.
struct ProdMultissaborDto : ProdComposicaoDto {
    // Most flavours a customer may choose; none means no limit.
    std::optional<int> limiteSabores;
    EnumFormaCalculoMultissabor formaCalculoMultissabor = EnumFormaCalculoMultissabor::proporcional;
};
