#pragma once

#include <QString>
#include <optional>

// When a delivery order is charged, stored by its value in venda.delivery_momento_cobranca.
enum class EnumDeliveryMomentoCobranca { cobrancaAntecipada = 1, cobrancaNaEntrega = 2 };

namespace EnumDeliveryMomentoCobrancaHelper {
inline int value(EnumDeliveryMomentoCobranca member) { return static_cast<int>(member); }
std::optional<EnumDeliveryMomentoCobranca> getByValue(std::optional<int> value);
// The text receipts and screens show.
QString descricao(EnumDeliveryMomentoCobranca member);
}  // namespace EnumDeliveryMomentoCobrancaHelper
