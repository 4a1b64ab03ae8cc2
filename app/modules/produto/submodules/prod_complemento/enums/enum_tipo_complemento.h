#pragma once

#include <QList>
#include <QString>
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
// In the order the group dialog offers them.
inline QList<EnumTipoComplemento> values() {
    return {EnumTipoComplemento::outro, EnumTipoComplemento::massa, EnumTipoComplemento::borda};
}
// As the group dialog and its refusals name the kind.
inline QString displayName(EnumTipoComplemento tipo) {
    switch (tipo) {
        case EnumTipoComplemento::massa: return QStringLiteral("Massa");
        case EnumTipoComplemento::borda: return QStringLiteral("Borda");
        case EnumTipoComplemento::outro: break;
    }
    return QStringLiteral("Outro");
}
}  // namespace EnumTipoComplementoHelper
