#pragma once

#include <optional>

// How a multi-flavour line is priced; stored by its value.
enum class EnumFormaCalculoMultissabor { proporcional = 1, maiorPreco = 2 };

namespace EnumFormaCalculoMultissaborHelper {
inline std::optional<EnumFormaCalculoMultissabor> getByValue(std::optional<int> value) {
    if (value == 1) return EnumFormaCalculoMultissabor::proporcional;
    if (value == 2) return EnumFormaCalculoMultissabor::maiorPreco;
    return std::nullopt;
}
inline int value(EnumFormaCalculoMultissabor forma) { return static_cast<int>(forma); }
}  // namespace EnumFormaCalculoMultissaborHelper
