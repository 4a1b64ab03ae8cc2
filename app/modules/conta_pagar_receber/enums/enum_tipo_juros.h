#pragma once

#include <QString>
#include <optional>

// How interest on an overdue instalment is counted, stored by its integer value.
enum class EnumTipoJuros { simples = 0, composto = 1 };

namespace EnumTipoJurosExtension {
inline int value(EnumTipoJuros tipo) { return static_cast<int>(tipo); }
// "Simples" or "Composto", as the settings list them.
inline QString descricao(EnumTipoJuros tipo) {
    return tipo == EnumTipoJuros::composto ? QStringLiteral("Composto") : QStringLiteral("Simples");
}
// None for a value no member has, and for none.
inline std::optional<EnumTipoJuros> getByValue(std::optional<int> value) {
    if (!value || *value < 0 || *value > 1) return std::nullopt;
    return static_cast<EnumTipoJuros>(*value);
}
}  // namespace EnumTipoJurosExtension
