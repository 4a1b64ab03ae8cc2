#pragma once

#include <QString>
#include <optional>

// How a credit-card payment was split, for the cash-register closing's credit-card totals.
enum class EnumFormaPagamentoCartaoCredito { aVista = 0, parcelado = 1, indefinido = 2 };

namespace EnumFormaPagamentoCartaoCreditoExtension {
inline int value(EnumFormaPagamentoCartaoCredito f) { return static_cast<int>(f); }
QString descricao(EnumFormaPagamentoCartaoCredito f);
// "EnumFormaPagamentoCartaoCredito." and the member's name.
QString toString(EnumFormaPagamentoCartaoCredito f);
// From the number of instalments of the payment's transaction: unknown is indefinido, fewer
// than 2 is aVista, 2 or more parcelado.
EnumFormaPagamentoCartaoCredito fromParcelas(std::optional<int> parcelas);
}  // namespace EnumFormaPagamentoCartaoCreditoExtension
