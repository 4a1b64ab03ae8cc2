#pragma once

#include <QList>
#include <QString>
#include <optional>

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
}  // namespace EnumDeliveryPedidoStatusHelper
