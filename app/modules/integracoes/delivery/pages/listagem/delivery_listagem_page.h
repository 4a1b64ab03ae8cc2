#pragma once

#include <QCoroTask>
#include <QPoint>
#include <QWidget>
#include <memory>
#include <optional>

class DeliveryController;
class DeliveryPedidoController;
class DeliveryPedidoWidget;
class DeliveryService;
class DeliveryStatusTick;
class IMerchantIFoodService;
class IntegracoesPedidoErrorController;
class ListaPedidosDelivery;
class LoadWidget;
class MerchantDetailWidget;
class PedidoErrorIconButton;
class QStackedWidget;
class QToolButton;
class VendaDeliveryListaStore;

// "Delivery": the board. Above 680 px the 400 px list of cards sits beside the open order's
// view; at 680 and below the list fills the page and an order opens on its own page. Over the
// list: the marketplace merchant's status, "Pedidos" with the status filter, the banner of menu
// changes waiting for the marketplace, and the new-order button at the lower right. The error badge opens the orders that failed to import.
class DeliveryListagemPage : public QWidget {
    Q_OBJECT
public:
    struct Dependencias {
        std::shared_ptr<DeliveryController> controller;
        std::shared_ptr<DeliveryPedidoController> pedido;
        std::shared_ptr<DeliveryStatusTick> tick;
        std::shared_ptr<DeliveryService> deliveryService;
        std::shared_ptr<IMerchantIFoodService> merchants;
        std::shared_ptr<IntegracoesPedidoErrorController> pedidosComErro;
    };

    // Wider than this is landscape.
    static constexpr int kLarguraPaisagem = 680;
    static constexpr int kLarguraLista = 400;
    // The pause after turning upright before the open order moves to its own page.
    static constexpr int kEsperaOrientacaoMs = 100;

    explicit DeliveryListagemPage(Dependencias d, QWidget* parent = nullptr);
    ~DeliveryListagemPage() override;

    QWidget* novoPedido() const { return novo_; }
    bool paisagem() const { return paisagem_.value_or(false); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<> iniciar();
    QCoro::Task<> abrirPedido(std::shared_ptr<VendaDeliveryListaStore> row);
    QCoro::Task<> abrirPaginaDoPedido();
    QCoro::Task<> novoDelivery();
    QCoro::Task<> abrirFiltro();
    QCoro::Task<> abrirPedidosComErro();
    QCoro::Task<> sincronizarComIFood();
    void avaliarOrientacao();
    void mostrar();
    void placeNovoPedido();

    Dependencias d_;
    std::optional<bool> paisagem_;
    bool paginaDoPedidoAberta_ = false;
    PedidoErrorIconButton* erros_;
    QToolButton* filtro_;
    QPoint toqueFiltro_;
    MerchantDetailWidget* merchant_;
    QWidget* sincronizacao_;
    ListaPedidosDelivery* lista_;
    QWidget* painel_;
    QWidget* vazio_;
    QWidget* divisor_;
    DeliveryPedidoWidget* vista_;
    LoadWidget* carregando_;
    QStackedWidget* corpo_;
    QWidget* novo_;
};
