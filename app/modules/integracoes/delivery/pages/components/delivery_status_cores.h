#pragma once

#include <QColor>
#include <QString>
#include <optional>

#include "app/modules/integracoes/delivery/enums/enum_delivery_pedido_status.h"

class QPainter;
class QRectF;
class VendaDeliveryListaStore;

// The hue of an order's status: red once cancelled, else the status's own (both ready
// statuses share blue), blue grey without a status.
QColor getStatusPrimaryColor(std::optional<EnumDeliveryPedidoStatus> status, bool cancelada);

// How an order's status label looks: by the first case that applies, a cancellation asked by
// the consumer (pink, after a warning mark), a cancellation ("Cancelado pelo iFood" or
// "Excluído", red), a finished order (its label alone) or any other status with the clock and
// the time in it. The background is the hue at alpha 25, except without a status, where it is
// a lighter blue grey than the text.
struct DeliveryStatusAparencia {
    QString texto;
    QColor cor;
    QColor fundo;
    bool aviso = false;
    bool relogio = false;
    // The elapsed time beside the clock; empty without the clock.
    QString tempo;

    static DeliveryStatusAparencia de(const VendaDeliveryListaStore& row);

    // The label's box: the text's width plus its marks and margins, capped at `larguraMaxima`.
    qreal largura(qreal larguraMaxima) const;
    static qreal altura();
    // Paints the label filling `area`; texts that do not fit end with an ellipsis.
    void pintar(QPainter& p, const QRectF& area) const;
};
