#pragma once

#include <nlohmann/json.hpp>

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/price.h"
#include "app/modules/produto/dtos/produto_dto.h"

// A product placed in its category: what the marketplace calls the item, with its price and
// the all-days window.
struct ItemIFood {
    Price price;

    // At the product's marketplace price.
    static ItemIFood fromItemIFood(const ProdutoDto& produto);
    // {"status": "AVAILABLE", "price", "shifts"}.
    nlohmann::ordered_json toJson() const;
};
