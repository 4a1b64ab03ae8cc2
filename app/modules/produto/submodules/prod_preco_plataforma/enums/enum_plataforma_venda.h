#pragma once

#include <QString>
#include <optional>

// The sales platforms on which a product may have a price of its own; stored by value.
enum class EnumPlataformaVenda { catalogoOnline = 0, menuDigital = 1, iFood = 2 };

namespace EnumPlataformaVendaHelper {
inline std::optional<EnumPlataformaVenda> getByValue(std::optional<int> value) {
    if (value == 0) return EnumPlataformaVenda::catalogoOnline;
    if (value == 1) return EnumPlataformaVenda::menuDigital;
    if (value == 2) return EnumPlataformaVenda::iFood;
    return std::nullopt;
}
inline int value(EnumPlataformaVenda plataforma) { return static_cast<int>(plataforma); }
QString toString(EnumPlataformaVenda plataforma);
}  // namespace EnumPlataformaVendaHelper
