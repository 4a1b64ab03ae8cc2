#pragma once

#include <optional>

// How far a purchase invoice's stock entry has gone, stored by its integer value.
enum class EnumSituacaoNotaFiscalCompra { aguardandoXml = 1, entradaPendente = 2, entradaRealizada = 3 };

namespace EnumSituacaoNotaFiscalCompraExtension {
inline int value(EnumSituacaoNotaFiscalCompra situacao) { return static_cast<int>(situacao); }
// None for a value no member has, and for none.
inline std::optional<EnumSituacaoNotaFiscalCompra> getByValue(std::optional<int> value) {
    if (!value || *value < 1 || *value > 3) return std::nullopt;
    return static_cast<EnumSituacaoNotaFiscalCompra>(*value);
}
}  // namespace EnumSituacaoNotaFiscalCompraExtension
