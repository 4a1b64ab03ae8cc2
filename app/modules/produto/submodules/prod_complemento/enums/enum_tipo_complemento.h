#pragma once

#include <optional>

// The kind of an add-on group, stored by its value. The marketplace's pizza menu reads the
// dough and crust groups; a subgroup has at most one of each.
enum class EnumTipoComplemento { outro = 1, massa = 2, borda = 3 };

namespace EnumTipoComplementoHelper {
inline std::optional<EnumTipoComplemento> getByValue(std::optional<int> value) {
    if (value == 1) return EnumTipoComplemento::outro;
    if (value == 2) return EnumTipoComplemento::massa;
    if (value == 3) return EnumTipoComplemento::borda;
    return std::nullopt;
}
inline int value(EnumTipoComplemento tipo) { return static_cast<int>(tipo); }
}  // namespace EnumTipoComplementoHelper
