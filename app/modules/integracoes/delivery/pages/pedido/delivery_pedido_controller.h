#pragma once

#include <QObject>
#include <memory>

class VendaStore;

// The one order the delivery screens show: the board, its order page and the board's
// controller all select, reload and clear it here, so each change is seen everywhere.
class DeliveryPedidoController : public QObject {
    Q_OBJECT
public:
    explicit DeliveryPedidoController(QObject* parent = nullptr) : QObject(parent) {}

    const std::shared_ptr<VendaStore>& pedido() const { return pedido_; }
    bool isLoading() const { return isLoading_; }
    // What is left to pay of the order, to the cent; never below 0, 0 without an order.
    double valorRestante() const;

    void setPedido(std::shared_ptr<VendaStore> pedido);
    void setIsLoading(bool value);
    // Shows `pedido`, the loading flag raised meanwhile.
    void load(std::shared_ptr<VendaStore> pedido);
    // Clears the order shown, its store's children released.
    void dispose();

signals:
    void pedidoChanged();
    void isLoadingChanged();

private:
    std::shared_ptr<VendaStore> pedido_;
    bool isLoading_ = false;
};
