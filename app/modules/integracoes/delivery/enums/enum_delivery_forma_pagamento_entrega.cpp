/*
 * Converts the payment method collected at the door from its stored number, to its display text
 * and to the sale's own payment method. Stored numbers are checked on the way in, so the other two
 * functions normally see one of the three enumerators.
 */
#include "app/modules/integracoes/delivery/enums/enum_delivery_forma_pagamento_entrega.h"

namespace EnumDeliveryFormaPagamentoEntregaHelper {

// The cast alone would accept any int, so the switch lets through only known members: 2 gives
// dinheiro, while 4 matches no case and gives none, as does an absent value.
std::optional<EnumDeliveryFormaPagamentoEntrega> getByValue(std::optional<int> value) {
    if (!value) return std::nullopt;
    switch (static_cast<EnumDeliveryFormaPagamentoEntrega>(*value)) {
        case EnumDeliveryFormaPagamentoEntrega::cartao:
        case EnumDeliveryFormaPagamentoEntrega::dinheiro:
        case EnumDeliveryFormaPagamentoEntrega::pix:
            return static_cast<EnumDeliveryFormaPagamentoEntrega>(*value);
    }
    return std::nullopt;
}

QString descricao(EnumDeliveryFormaPagamentoEntrega member) {
    switch (member) {
        case EnumDeliveryFormaPagamentoEntrega::cartao: return QStringLiteral("Cartão");
        case EnumDeliveryFormaPagamentoEntrega::dinheiro: return QStringLiteral("Dinheiro");
        case EnumDeliveryFormaPagamentoEntrega::pix: return QStringLiteral("Pix");
    }
    return QString();
}

}  // namespace EnumDeliveryFormaPagamentoEntregaHelper

namespace EnumDeliveryFormaPagamentoEntregaHelper {

// Cash leaves the switch and shares the final return, so a value outside the enumerators would
// also count as cash.
EnumFormaPagamento formaPagamento(EnumDeliveryFormaPagamentoEntrega member) {
    switch (member) {
        case EnumDeliveryFormaPagamentoEntrega::cartao: return EnumFormaPagamento::cartaoCredito;
        case EnumDeliveryFormaPagamentoEntrega::pix: return EnumFormaPagamento::pix;
        case EnumDeliveryFormaPagamentoEntrega::dinheiro: break;
    }
    return EnumFormaPagamento::dinheiro;
}

}  // namespace EnumDeliveryFormaPagamentoEntregaHelper
