#pragma once

#include <QCoroTask>
#include <QWidget>
#include <memory>
#include <optional>

#include "app/modules/integracoes/delivery/enums/enum_delivery_pedido_status.h"

class DeliveryController;
class DeliveryPedidoController;
class DeliveryService;
class VendaStore;

// The bar fixed under the order's view. On its right, the button that takes the order to its
// next status ("CONFIRMAR PEDIDO" … "FINALIZAR"), in that status's colour, while the order may
// still move and no customer's cancellation request waits on this device, the one receiving
// the marketplace's orders, to be answered: it checks the order against the cloud, applies the
// status through the board's guard (a second tap meanwhile does nothing) and says so when the
// customer asked the marketplace to cancel and this device does not receive its orders. A
// confirmed order then
// prints its receipt and one ready to be delivered its delivery receipt, when the receipt
// settings print them by themselves; a failed print is offered again.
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

private:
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
};
