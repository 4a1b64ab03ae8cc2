#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/integracoes/delivery/enums/enum_delivery_pedido_status.h"

class DeliveryController;
class DeliveryPedidoHelper;
class DeliveryPedidoController;
class DeliveryService;
class VendaStore;

// The bar fixed under the order's view. On its right, the button that takes the order to its
// next status ("CONFIRMAR PEDIDO" … "FINALIZAR"), in that status's colour, while the order may
// still move and no customer's cancellation request waits on this device, the one receiving
// the marketplace's orders, to be answered: it checks the order against the cloud, applies the
// status through the board's guard (a second tap meanwhile does nothing) and says so when the
// customer asked the marketplace to cancel and this device does not receive its orders. A
// confirmed order then prints its receipt and one ready to be delivered its delivery receipt,
// when the receipt settings print them by themselves; a failed print is offered again.
// On its left, while the order is not cancelled, its management: "EXCLUIR", "EDITAR" (at the
// counter, while the order is still being taken or prepared, is not the marketplace's and has
// no payment) and "TRANSMITIR NOTA FISCAL" (while the settings hold a certificate and the order
// may have a document), as buttons above 540 pixels and in the "MAIS OPÇÕES" menu at 540 and
// below. A customer's cancellation request on the receiving device is answered with "ACEITAR"
// and "REJEITAR" in place of the next step. Every action runs through the board's guard.
class DeliveryPedidoAcoesWidget : public QWidget {
    Q_OBJECT
public:
    DeliveryPedidoAcoesWidget(std::shared_ptr<DeliveryPedidoController> pedido, std::shared_ptr<DeliveryController> controller,
                              std::shared_ptr<DeliveryService> deliveryService, QWidget* parent = nullptr);

    // The next-step button's caption for the status it leads to; empty for none.
    static QString rotuloProximoStatus(std::optional<EnumDeliveryPedidoStatus> proximo);
    // Neither finished (a missing delivery part counts as finished), deleted nor cancelled by
    // the marketplace.
    static bool podeAgir(const VendaStore& pedido);

    // Rebuilds the bar for the open order.
    void atualizar();

    // The view's width at and below which the management actions are a menu.
    static constexpr int kLarguraMenu = 540;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The left side for `pedido`, and the dispute's answers in place of the next step.
    void montarGestao(const std::shared_ptr<VendaStore>& pedido);
    QWidget* respostasDisputa();
    // Runs `acao` on a new helper over the open order under the board's guard; its failure is
    // shown.
    QCoro::Task<> gerir(std::function<QCoro::Task<>(std::shared_ptr<DeliveryPedidoHelper>)> acao);
    QCoro::Task<> maisOpcoes(QPoint posicao);
    QCoro::Task<> onSendToNextActionTap();
    QCoro::Task<> proximoStatus(std::shared_ptr<VendaStore> pedido);
    QCoro::Task<> imprimir(std::shared_ptr<VendaStore> pedido, EnumDeliveryPedidoStatus aplicado);
    // Before the order leaves: an address the geocoder locates only roughly asks "Atenção",
    // whose "EDITAR" opens the customer panel; the order leaves whatever was chosen.
    QCoro::Task<> validarGeolocalizacaoCliente(std::shared_ptr<VendaStore> pedido);

    std::shared_ptr<DeliveryPedidoController> pedido_;
    std::shared_ptr<DeliveryController> controller_;
    std::shared_ptr<DeliveryService> deliveryService_;
    QWidget* direita_ = nullptr;
    QWidget* esquerda_ = nullptr;
    bool estreito_ = false;
};
