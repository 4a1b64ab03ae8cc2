#pragma once

#include <QString>
#include <optional>

// A receipt printer's paper-roll width in millimetres; stored by value.
enum class EnumTamanhoBobinaImpressora { bobina58MM = 58, bobina80MM = 80 };

namespace EnumTamanhoBobinaImpressoraHelper {
inline std::optional<EnumTamanhoBobinaImpressora> getByValue(std::optional<int> value) {
    if (value == 58) return EnumTamanhoBobinaImpressora::bobina58MM;
    if (value == 80) return EnumTamanhoBobinaImpressora::bobina80MM;
    return std::nullopt;
}
inline int value(EnumTamanhoBobinaImpressora tamanho) { return static_cast<int>(tamanho); }
// "58MM" or "80MM", as the width drop-downs list them.
inline QString description(EnumTamanhoBobinaImpressora tamanho) {
    return tamanho == EnumTamanhoBobinaImpressora::bobina58MM ? QStringLiteral("58MM") : QStringLiteral("80MM");
}
}  // namespace EnumTamanhoBobinaImpressoraHelper
