#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>

class DeliveryController;
class DeliveryPedidoAcoesWidget;
class DeliveryPedidoController;
class DeliveryService;
class DeliveryStatusTick;
class LoadWidget;
class NenhumRegistroWidget;
class QScrollArea;
class QVBoxLayout;
class VendaStore;

// The view of the open order, beside the board or on the order page: its code and channel,
// time and status, customer, delivery and charging, driver, note, items, payment order, totals,
// payments and the device that made it, in one scrolling column over the fixed action bar.
// Rebuilt whenever the open order or what it shows changes; "Nenhum pedido selecionado." without
// one.
class DeliveryPedidoWidget : public QWidget {
    Q_OBJECT
public:
    struct Dependencias {
        std::shared_ptr<DeliveryPedidoController> pedido;
        std::shared_ptr<DeliveryController> controller;
        std::shared_ptr<DeliveryStatusTick> tick;
        std::shared_ptr<DeliveryService> deliveryService;
    };

    explicit DeliveryPedidoWidget(Dependencias d, QWidget* parent = nullptr);

    // The blank at the end of the column, so its last line clears the action bar.
    static constexpr int kEspacoFinal = 75;

    // The service fee's amount on the order: a percentage fee comes to the sum of its cuts over
    // the items, never its percentage.
    static double valorTaxaServico(const VendaStore& pedido, int indice);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The shown order's label moves with the shared tick while the view is on screen.
    void seguirTick();
    QCoro::Task<> reenviarOrdemPagamento(std::shared_ptr<VendaStore> pedido);
    QCoro::Task<> removerOrdemPagamento(std::shared_ptr<VendaStore> pedido);
    QCoro::Task<> reenviarAoApp(std::shared_ptr<VendaStore> pedido);
    // The driver heading: its title, "SELECIONAR"/"ALTERAR" while the order is not delivered,
    // "REENVIAR" after the app's driver refused it, and the app's status chip.
    QWidget* secaoEntregadorCabecalho(const VendaStore& pedido);
    // The order's driver uses the driver app and the board's settings have the app on.
    bool appDoEntregadorLigado(const VendaStore& pedido) const;
    // The three edits below run under the board's one-action guard (the second of each pair is
    // the flow the guard runs).
    // "SELECIONAR CLIENTE": a registered customer for a marketplace order whose address was not
    // found, saved through the board, then "O cliente do pedido foi atualizado.".
    QCoro::Task<> selecionarCliente();
    QCoro::Task<> escolherCliente();
    // The driver search; a different driver chosen is saved under "Atualizando entregador...",
    // and a failure puts the previous one back.
    QCoro::Task<> trocarEntregador();
    QCoro::Task<> escolherEntregador();
    // "VER LOCALIZAÇÃO": the map of the delivery; without a maps key, the notice, and the
    // board reads the driver-app settings again.
    QCoro::Task<> verLocalizacao();
    // `mapaAberto` is set once the map itself opens (not the missing key's notice).
    QCoro::Task<> abrirLocalizacao(std::shared_ptr<bool> mapaAberto);
    void reconstruir();
    void agendarReconstrucao();
    QWidget* conteudo(const VendaStore& pedido);

    std::shared_ptr<DeliveryPedidoController> pedido_;
    std::shared_ptr<DeliveryController> controller_;
    std::shared_ptr<DeliveryStatusTick> tick_;
    LoadWidget* carregando_;
    NenhumRegistroWidget* semPedido_;
    QScrollArea* scroll_;
    DeliveryPedidoAcoesWidget* acoes_;
    bool reconstrucaoAgendada_ = false;
    // The order whose changes are followed.
    std::weak_ptr<VendaStore> seguido_;
};
