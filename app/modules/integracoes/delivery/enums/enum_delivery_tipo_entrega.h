#pragma once

#include <QString>
#include <optional>

// How a delivery order reaches the customer, stored by its value in venda.delivery_tipo_entrega.
enum class EnumDeliveryTipoEntrega { retiradaNoLocal = 1, entregaNoEndereco = 2, consumirNoLocal = 3 };

namespace EnumDeliveryTipoEntregaHelper {
inline int value(EnumDeliveryTipoEntrega member) { return static_cast<int>(member); }
std::optional<EnumDeliveryTipoEntrega> getByValue(std::optional<int> value);
// The text receipts and screens show.
QString descricao(EnumDeliveryTipoEntrega member);
}  // namespace EnumDeliveryTipoEntregaHelper
