#pragma once

#include <QWidget>
#include <memory>

class VendaDeliveryListaStore;

// The status label of one order, as its card draws it; it redraws when the order's delivery
// data changes (the shared tick writes the elapsed time there).
class DeliveryPedidoStatusWidget : public QWidget {
    Q_OBJECT
public:
    explicit DeliveryPedidoStatusWidget(std::shared_ptr<VendaDeliveryListaStore> row, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::shared_ptr<VendaDeliveryListaStore> row_;
};
