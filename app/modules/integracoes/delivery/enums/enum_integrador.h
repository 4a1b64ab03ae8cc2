#pragma once

#include <QString>
#include <optional>

// Where an imported order came from, stored by its value in integracoes_pedido_error.integrador.
// Every channel but proprio queues the orders it cannot import; proprio and rovix also name the
// new-order notice's origin.
enum class EnumIntegrador { proprio = 0, iFood = 1, catalogoOnline = 2, menuDigital = 3, rovix = 4 };

namespace EnumIntegradorHelper {
inline QString label(EnumIntegrador integrador) {
    switch (integrador) {
    case EnumIntegrador::proprio: return QStringLiteral("Aplicativo");
    case EnumIntegrador::iFood: return QStringLiteral("iFood");
    case EnumIntegrador::catalogoOnline: return QStringLiteral("Catálogo Online");
    case EnumIntegrador::menuDigital: return QStringLiteral("Menu Digital");
    case EnumIntegrador::rovix: return QStringLiteral("Rovix");
    }
    return QString();
}

inline std::optional<EnumIntegrador> getByValue(int value) {
    if (value < static_cast<int>(EnumIntegrador::proprio) || value > static_cast<int>(EnumIntegrador::rovix)) return std::nullopt;
    return static_cast<EnumIntegrador>(value);
}
}  // namespace EnumIntegradorHelper
