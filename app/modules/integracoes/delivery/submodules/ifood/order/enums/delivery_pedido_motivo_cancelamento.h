#pragma once

#include <QList>
#include <QString>

// A reason the shop gives the marketplace for cancelling an order: the marketplace's code and
// the text shown to the operator and sent with it. Two reasons are the same reason when their
// codes are; several texts repeat under different codes.
struct DeliveryPedidoMotivoCancelamento {
    int codigo = 0;
    QString descricao;

    bool operator==(const DeliveryPedidoMotivoCancelamento& outro) const { return codigo == outro.codigo; }

    // Every reason the marketplace knows, in its own order.
    static const QList<DeliveryPedidoMotivoCancelamento>& values();
    // The reasons for an order not yet confirmed (codes below 800), for a confirmed one
    // (800 to 899) and for accepting a customer's cancellation in a dispute (900 and above),
    // each in the order of its texts without accents.
    static const QList<DeliveryPedidoMotivoCancelamento>& valuesDeliveryPlaced();
    static const QList<DeliveryPedidoMotivoCancelamento>& valuesDeliveryConfirmed();
    static const QList<DeliveryPedidoMotivoCancelamento>& valuesHandshakeDisputeAccept();
};
