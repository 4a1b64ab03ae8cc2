#pragma once

#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/product_pizza_ifood.h"
#include "app/modules/produto/submodules/prod_subgrupo/dtos/prod_subgrupo_dto.h"

// The pizza item of a subgroup ("C" and the subgroup's id) in its own category. Its product
// keeps the id stored for it, a new one until there is one.
struct ItemPizzaIFood {
    std::optional<QString> id;
    QString externalCode;
    QString productId;
    std::optional<QString> categoryId;
    // The subgroup's description, "Pizza" without one; its product's name, never sent here.
    QString name;

    static ItemPizzaIFood montarItem(const ProdSubgrupoDto& subgrupo);
    // The item's product, with the pizza's four option groups each required once.
    ProductPizzaIFood toProduct(const QStringList& optionGroupIds) const;

    // {"id", "type": "PIZZA", "status": "AVAILABLE", "externalCode", "index": 0, "productId",
    // "categoryId"}.
    nlohmann::ordered_json toJson() const;
    static ItemPizzaIFood fromJson(const nlohmann::ordered_json& json);
};
