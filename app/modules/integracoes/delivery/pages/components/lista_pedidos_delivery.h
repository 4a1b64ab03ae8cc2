#pragma once

#include <QListView>
#include <memory>

class DeliveryController;
class DeliveryPedidoController;
class DeliveryStatusTick;
class PedidosDeliveryModel;
class VendaDeliveryListaStore;

// The delivery board's cards, one per row the status filter lets through, drawn by a delegate
// (no widget per card): the creation time and the status label (or the driver's refusal) on
// top, the customer with the issued-document badge, the channel line of marketplace and
// catalogue orders, the address or the delivery kind, and the chip of an order made on another
// device. A card redraws alone when its row changes; the status labels move with the shared
// tick while the list is on screen. While `paisagem`, the card of the open order is highlighted.
class ListaPedidosDelivery : public QListView {
    Q_OBJECT
public:
    ListaPedidosDelivery(DeliveryController* controller, DeliveryPedidoController* pedido, DeliveryStatusTick* tick,
                         QWidget* parent = nullptr);

    void setPaisagem(bool paisagem);
    bool paisagem() const { return paisagem_; }
    // The id of the open order's card; empty without one.
    QString idSelecionado() const;

    std::shared_ptr<VendaDeliveryListaStore> pedidoEm(const QPoint& posicao) const;
    // Where the row's card is drawn in the viewport; empty when it is not listed.
    QRect areaDoPedido(const QString& idVenda) const;

    // The first line of the card, in the card's own coordinates: where the status label sits.
    static QRectF areaStatus(const VendaDeliveryListaStore& row, int largura);
    // Where the card marks its waiting payment order, in the card's own coordinates: beside the
    // status, and again beside the issued-document badge; none without such an order.
    static QList<QRectF> areasOrdemPagamento(const VendaDeliveryListaStore& row, int largura);
    // The mark's tooltip: "Ordem de pagamento criada em <time> no POS "<name>"".
    static QString textoOrdemPagamento(const VendaDeliveryListaStore& row);
    // The device name the card's chip shows.
    QString nomeDispositivo(const VendaDeliveryListaStore& row) const;

signals:
    void pedidoTocado(std::shared_ptr<VendaDeliveryListaStore> row);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    PedidosDeliveryModel* model_;
    DeliveryPedidoController* pedido_;
    bool paisagem_ = false;
};
