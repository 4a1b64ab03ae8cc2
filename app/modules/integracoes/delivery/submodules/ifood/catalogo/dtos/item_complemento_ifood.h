#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/price.h"
#include "app/modules/produto/submodules/prod_complemento/dtos/prod_complemento_item_dto.h"

// An add-on item as an option of its option group: its price and "C" with its id.
struct ItemComplementoIFood {
    Price price;
    QString externalCode;

    static ItemComplementoIFood fromItemComplemento(const ProdComplementoItemDto& item);
    // {"status": "AVAILABLE", "price", "externalCode"}.
    nlohmann::ordered_json toJson() const;
};
