#pragma once

#include <optional>

// The kind of a receivable, stored by its value in conta_pagar_receber.tipo_conta.
enum class EnumTipoConta { crediario = 0, valeCredito = 1 };

namespace EnumTipoContaExtension {
inline int value(EnumTipoConta tipo) { return static_cast<int>(tipo); }
inline std::optional<EnumTipoConta> getByValue(std::optional<int> value) {
    if (!value || *value < 0 || *value > 1) return std::nullopt;
    return static_cast<EnumTipoConta>(*value);
}
}  // namespace EnumTipoContaExtension
