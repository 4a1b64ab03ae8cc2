#pragma once

#include <QString>

// Where an imported order came from, stored by its value in integracoes_pedido_error.integrador.
enum class EnumIntegrador { iFood = 1, catalogoOnline = 2, menuDigital = 3 };

namespace EnumIntegradorHelper {
inline QString label(EnumIntegrador integrador) {
    switch (integrador) {
    case EnumIntegrador::iFood: return QStringLiteral("iFood");
    case EnumIntegrador::catalogoOnline: return QStringLiteral("Catálogo Online");
    case EnumIntegrador::menuDigital: return QStringLiteral("Menu Digital");
    }
    return QString();
}
}  // namespace EnumIntegradorHelper
