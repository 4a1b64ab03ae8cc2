#pragma once

#include <QString>
#include <optional>

// How a service fee is charged, stored by its integer value (no member has 0).
enum class EnumTipoTaxaServico { percentual = 1, valor = 2 };

namespace EnumTipoTaxaServicoHelper {
inline int value(EnumTipoTaxaServico tipo) { return static_cast<int>(tipo); }
inline std::optional<EnumTipoTaxaServico> getByValue(std::optional<int> value) {
    if (value == 1) return EnumTipoTaxaServico::percentual;
    if (value == 2) return EnumTipoTaxaServico::valor;
    return std::nullopt;
}
inline QString descricao(EnumTipoTaxaServico tipo) {
    return tipo == EnumTipoTaxaServico::percentual ? QStringLiteral("Percentual") : QStringLiteral("Valor");
}
}  // namespace EnumTipoTaxaServicoHelper
