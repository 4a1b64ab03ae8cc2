#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// The marketplace's records send a blank text (null, empty or only white space) as null.
namespace TextoIFood {

inline std::optional<QString> semBrancos(const QString& texto) {
    if (texto.trimmed().isEmpty()) return std::nullopt;
    return texto;
}

inline nlohmann::ordered_json json(const std::optional<QString>& texto) {
    return texto ? nlohmann::ordered_json(texto->toStdString()) : nlohmann::ordered_json(nullptr);
}

}  // namespace TextoIFood
