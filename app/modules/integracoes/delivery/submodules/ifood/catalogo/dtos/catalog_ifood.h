#pragma once

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>

// One of the merchant's catalogues at the marketplace; "context" names where it sells
// ("DEFAULT" for delivery, "INDOOR" in the shop).
struct CatalogIFood {
    std::optional<QString> catalogId;
    QStringList context;
    std::optional<QString> status, modifiedAt;

    static CatalogIFood fromJson(const nlohmann::ordered_json& json);
};
