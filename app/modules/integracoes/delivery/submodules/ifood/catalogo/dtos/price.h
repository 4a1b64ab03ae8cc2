#pragma once

#include <nlohmann/json.hpp>
#include <optional>

// A price as the marketplace writes it, in reais.
struct Price {
    std::optional<double> value;
    // The price before a discount; nothing here fills it.
    std::optional<double> originalValue;

    // {"value", "originalValue"}: a missing value goes as "" (the marketplace's own form), a
    // missing original value as null.
    nlohmann::ordered_json toJson() const;
    // An answer's price: each number as a real, anything else (absent, null, a text) as 0.
    static Price fromJson(const nlohmann::ordered_json& json);
};
