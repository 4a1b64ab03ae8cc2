#pragma once

#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>

// A marketplace product a pizza points to: the pizza item's own product, or the product of a
// size, flavour, dough or crust-edge option.
struct ProductPizzaIFood {
    std::optional<QString> id;
    std::optional<QString> externalCode;
    std::optional<QString> name;
    std::optional<QString> description;
    std::optional<QString> additionalInformation;
    std::optional<QString> imagePath;
    // Sent as "optionGroups", each group required once ({"id", "min": 1, "max": 1}).
    std::optional<QStringList> optionGroupIds;

    // Every key always present; "optionGroups" null unless asked for and set.
    nlohmann::ordered_json toJson(bool sendOptionGroupIds = true) const;
    static ProductPizzaIFood fromJson(const nlohmann::ordered_json& json);
};
