#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "app/modules/integracoes/delivery/enums/enum_delivery_tipo_entrega.h"

// A delivery order's status, stored by its integer value in venda.delivery_status.
enum class EnumDeliveryPedidoStatus {
    aguardandoConfirmacao = 0,
    aberto = 1,
    emPreparo = 2,
    prontoParaRetirar = 3,
    prontoParaEntregar = 4,
    saiuParaEntrega = 5,
    finalizado = 6,
    entregue = 7,
};

namespace EnumDeliveryPedidoStatusHelper {
// Every status, in declaration order.
const QList<EnumDeliveryPedidoStatus>& values();
inline int value(EnumDeliveryPedidoStatus status) { return static_cast<int>(status); }
QString descricao(EnumDeliveryPedidoStatus status);
// The code the online-catalogue platform knows the status by; it does not follow the order.
int statusCatalogoOnline(EnumDeliveryPedidoStatus status);
std::optional<EnumDeliveryPedidoStatus> getByValue(std::optional<int> value);
// Why an order of that kind cannot hold the status (out for delivery on a pickup, ready to
// pick up on a delivery to an address); none when it can.
std::optional<QString> incompatibilidade(EnumDeliveryPedidoStatus status, std::optional<EnumDeliveryTipoEntrega> tipo);
}  // namespace EnumDeliveryPedidoStatusHelper
