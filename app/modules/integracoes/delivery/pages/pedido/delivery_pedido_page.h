#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_widget.h"

class DeliveryController;
class DeliveryPedidoController;
class QToolButton;
class LoadWidget;
class NenhumRegistroWidget;
class VendaStore;

// "Pedido": one delivery order full-screen, under its app bar, whose share and print buttons
// act on an order that is not cancelled. It shows the order it was opened with through the
// order page's controller, a moment after it is laid out; without one it says "Não foi possível
// carregar o pedido.". Laid out wider than 680 px it closes itself a moment later: the board
// then shows the order beside its list.
class DeliveryPedidoPage : public QWidget {
    Q_OBJECT
public:
    // `vista` names the order page's controller the page loads the order into.
    DeliveryPedidoPage(DeliveryPedidoWidget::Dependencias vista, std::shared_ptr<VendaStore> pedido, QWidget* parent = nullptr);

    // The pause before the first load, so the page is on screen first.
    static constexpr int kEsperaPrimeiraCargaMs = 100;
    // Wider than this is landscape; the page closes this long after it turned so.
    static constexpr int kLarguraPaisagem = 680;
    static constexpr int kEsperaFecharMs = 150;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void mostrar();
    void orientacaoMudou(bool paisagem);
    QCoro::Task<> compartilhar();
    QCoro::Task<> imprimir();

    std::shared_ptr<DeliveryPedidoController> controller_;
    std::shared_ptr<DeliveryController> delivery_;
    QToolButton* compartilhar_;
    QToolButton* imprimir_;
    LoadWidget* carregando_;
    NenhumRegistroWidget* semPedido_;
    DeliveryPedidoWidget* vista_;
    std::optional<bool> paisagem_;
};
