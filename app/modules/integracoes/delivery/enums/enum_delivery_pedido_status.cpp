#include "app/modules/integracoes/delivery/enums/enum_delivery_pedido_status.h"

namespace EnumDeliveryPedidoStatusHelper {

using S = EnumDeliveryPedidoStatus;

const QList<EnumDeliveryPedidoStatus>& values() {
    static const QList<S> all = {S::aguardandoConfirmacao, S::aberto,          S::emPreparo,  S::prontoParaRetirar,
                                 S::prontoParaEntregar,    S::saiuParaEntrega, S::finalizado, S::entregue};
    return all;
}

QString descricao(EnumDeliveryPedidoStatus status) {
    switch (status) {
        case S::aguardandoConfirmacao: return QStringLiteral("A confirmar");
        case S::aberto: return QStringLiteral("Aberto");
        case S::emPreparo: return QStringLiteral("Em preparo");
        case S::prontoParaRetirar: return QStringLiteral("Pronto para retirar");
        case S::prontoParaEntregar: return QStringLiteral("Pronto para entregar");
        case S::saiuParaEntrega: return QStringLiteral("Saiu para entrega");
        case S::finalizado: return QStringLiteral("Finalizado");
        case S::entregue: return QStringLiteral("Entregue");
    }
    return QString();
}

int statusCatalogoOnline(EnumDeliveryPedidoStatus status) {
    switch (status) {
        case S::aguardandoConfirmacao: return 1;
        case S::aberto: return 2;
        case S::emPreparo: return 3;
        case S::prontoParaRetirar: return 4;
        case S::prontoParaEntregar: return 3;
        case S::saiuParaEntrega: return 5;
        case S::finalizado: return 6;
        case S::entregue: return 6;
    }
    return 0;
}

std::optional<EnumDeliveryPedidoStatus> getByValue(std::optional<int> value) {
    if (!value) return std::nullopt;
    for (const S status : values()) {
        if (static_cast<int>(status) == *value) return status;
    }
    return std::nullopt;
}

}  // namespace EnumDeliveryPedidoStatusHelper
