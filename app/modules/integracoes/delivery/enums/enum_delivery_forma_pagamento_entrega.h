#pragma once

#include <QString>
#include <optional>

#include "app/modules/pdv/submodules/venda/enums/enum_forma_pagamento.h"

// The method collected at the door, stored by its value in venda.delivery_forma_pagamento_entrega.
enum class EnumDeliveryFormaPagamentoEntrega { cartao = 1, dinheiro = 2, pix = 3 };

namespace EnumDeliveryFormaPagamentoEntregaHelper {
inline int value(EnumDeliveryFormaPagamentoEntrega member) { return static_cast<int>(member); }
std::optional<EnumDeliveryFormaPagamentoEntrega> getByValue(std::optional<int> value);
// The text receipts and screens show.
QString descricao(EnumDeliveryFormaPagamentoEntrega member);
// The sale's payment method of what is collected: card on delivery counts as a credit card.
EnumFormaPagamento formaPagamento(EnumDeliveryFormaPagamentoEntrega member);
}  // namespace EnumDeliveryFormaPagamentoEntregaHelper
