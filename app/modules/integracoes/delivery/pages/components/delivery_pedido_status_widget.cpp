/*
 * Hosts the status label as a widget, leaving its content, size and painting to
 * DeliveryStatusAparencia. The appearance is worked out afresh from the row for each size request
 * and each paint, so nothing is cached here and a store change only has to trigger a new layout
 * and repaint.
 */
#include "app/modules/integracoes/delivery/pages/components/delivery_pedido_status_widget.h"

#include <QPainter>

#include "app/modules/integracoes/delivery/pages/components/delivery_status_cores.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_lista_store.h"

DeliveryPedidoStatusWidget::DeliveryPedidoStatusWidget(std::shared_ptr<VendaDeliveryListaStore> row, QWidget* parent)
    : QWidget(parent), row_(std::move(row)) {
    setObjectName(QStringLiteral("DeliveryPedidoStatusWidget"));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // A new status or time can change the label's width, so the layout is told as well as the
    // painter; update() alone would keep the old size.
    const auto redesenhar = [this] {
        updateGeometry();
        update();
    };
    connect(row_.get(), &ObservableStore::changed, this, redesenhar);
    // The row, its delivery and the marketplace data signal separately, so each one present at
    // construction gets its own connection.
    if (const auto& delivery = row_->delivery()) {
        connect(delivery.get(), &ObservableStore::changed, this, redesenhar);
        if (delivery->iFood()) connect(delivery->iFood().get(), &ObservableStore::changed, this, redesenhar);
    }
}

QSize DeliveryPedidoStatusWidget::sizeHint() const {
    const DeliveryStatusAparencia a = DeliveryStatusAparencia::de(*row_);
    // QWIDGETSIZE_MAX stands for no limit, giving the full width of the text.
    return {int(a.largura(QWIDGETSIZE_MAX)), int(std::ceil(DeliveryStatusAparencia::altura()))};
}

void DeliveryPedidoStatusWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DeliveryStatusAparencia::de(*row_).pintar(p, QRectF(rect()));
}
