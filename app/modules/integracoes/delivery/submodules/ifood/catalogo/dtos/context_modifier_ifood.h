#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/price.h"

// The price and availability of an option under one option of its parent: a pizza flavour in
// one size.
struct ContextModifierIFood {
    std::optional<QString> parentOptionId;
    std::optional<QString> catalogContext;
    std::optional<QString> status;
    std::optional<Price> price;
    std::optional<QString> externalCode;

    // {"parentOptionId", "catalogContext", "status", "externalCode"} always, "price" only when set.
    nlohmann::ordered_json toJson() const;
    static ContextModifierIFood fromJson(const nlohmann::ordered_json& json);
};
