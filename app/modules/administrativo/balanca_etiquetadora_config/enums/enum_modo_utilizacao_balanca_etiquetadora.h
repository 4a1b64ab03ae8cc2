#pragma once

#include <QString>
#include <optional>

// What the value digits of a label-scale barcode carry: a weight in grams or a price in centavos.
enum class EnumModoUtilizacaoBalancaEtiquetadora { Peso = 0, Valor = 1 };

namespace EnumModoUtilizacaoBalancaEtiquetadoraExtension {
inline std::optional<EnumModoUtilizacaoBalancaEtiquetadora> getByValue(int value) {
    if (value == 0) return EnumModoUtilizacaoBalancaEtiquetadora::Peso;
    if (value == 1) return EnumModoUtilizacaoBalancaEtiquetadora::Valor;
    return std::nullopt;
}
inline QString texto(EnumModoUtilizacaoBalancaEtiquetadora modo) {
    return modo == EnumModoUtilizacaoBalancaEtiquetadora::Peso ? QStringLiteral("Peso do produto (KG)")
                                                              : QStringLiteral("Valor do produto (R$)");
}
}  // namespace EnumModoUtilizacaoBalancaEtiquetadoraExtension
