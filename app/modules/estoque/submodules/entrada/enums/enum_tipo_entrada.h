#pragma once

#include <optional>

// How a stock entry was made: typed by hand or from a purchase invoice; stored by its value.
enum class EnumTipoEntrada { manual = 1, notaFiscalCompra = 2 };

namespace EnumTipoEntradaExtension {
inline int value(EnumTipoEntrada tipo) { return static_cast<int>(tipo); }
// None for a value no member has, and for none.
inline std::optional<EnumTipoEntrada> getByValue(std::optional<int> value) {
    if (!value || *value < 1 || *value > 2) return std::nullopt;
    return static_cast<EnumTipoEntrada>(*value);
}
}  // namespace EnumTipoEntradaExtension
