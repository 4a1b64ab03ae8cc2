#pragma once

#include <QWidget>
#include <memory>

class DeliveryController;
class DeliveryPedidoController;
class DeliveryPedidoWidget;
class DeliveryStatusTick;
class LoadWidget;
class NenhumRegistroWidget;
class VendaStore;

// "Pedido": one delivery order full-screen, under its app bar. It shows the order it was
// opened with through the order page's controller, a moment after it is laid out; without one
// it says "Não foi possível carregar o pedido.".
class DeliveryPedidoPage : public QWidget {
    Q_OBJECT
public:
    DeliveryPedidoPage(std::shared_ptr<DeliveryPedidoController> controller, std::shared_ptr<DeliveryController> delivery,
                       std::shared_ptr<DeliveryStatusTick> tick, std::shared_ptr<VendaStore> pedido,
                       QWidget* parent = nullptr);

    // The pause before the first load, so the page is on screen first.
    static constexpr int kEsperaPrimeiraCargaMs = 100;

private:
    void mostrar();

    std::shared_ptr<DeliveryPedidoController> controller_;
    LoadWidget* carregando_;
    NenhumRegistroWidget* semPedido_;
    DeliveryPedidoWidget* vista_;
};
