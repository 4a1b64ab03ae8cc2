#pragma once

#include <QCoroTask>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/modules/administrativo/nfe_config/dtos/nfe_config_dto.h"
#include "app/modules/integracoes/delivery/pages/pedido/i_delivery_pedido_helper_dialogos.h"

class DeliveryController;
class DeliveryService;
class OrderIFoodService;
class VendaStore;

// The management flows of the order view: deleting the order with its step dialog, editing it
// at the counter, finishing it here when the marketplace no longer knows it, transmitting its
// fiscal document, and answering a marketplace customer's cancellation request. Each chains
// its dialogs, the operator's permission (a supervisor's in its place) and the board
// controller's actions, and shows its own failures; stored data changes only through those
// actions. Made anew for each action, on the user-interface thread.
class DeliveryPedidoHelper {
public:
    // Over the board's controller, which holds what the flows reach, and the view's dialogs.
    DeliveryPedidoHelper(std::shared_ptr<DeliveryController> controller, std::shared_ptr<IDeliveryPedidoHelperDialogos> dialogos,
                         std::shared_ptr<VendaStore> pedido);

    // The deletion: refused for a customer's open cancellation request on a device that does
    // not receive the marketplace's orders, without internet, for a sale of a closed cash
    // register (offered to be finished when the marketplace no longer knows it) and for one
    // whose fiscal document is unsent, denied or replaced by an NF-e still valid; then the
    // reason (marketplace) or the confirmation, the payment orders and charges given back, and
    // the steps.
    QCoro::Task<> onExcluirPedidoTap(std::shared_ptr<VendaStore> pedido);
    // The order checked against the cloud (its newer copy taken over; one another device
    // finished, paid or deleted refused), then opened at the counter until it closes.
    QCoro::Task<> onEditarTap();
    // "Transmitir nota fiscal?", refused with "Emissão de nota fiscal está desabilitada." while
    // NFC-e emission is off whatever the answer.
    QCoro::Task<> onTransmitirNotaFiscalTap();
    // Offers to finish the order here, `mensagem` above "Deseja finalizar o pedido?".
    QCoro::Task<> forcarFinalizacao(QString mensagem);
    QCoro::Task<> acceptDisputeIFood();
    QCoro::Task<> rejectDisputeIFood();
    // Asks for the rejection's reason into `motivo`; true when confirmed.
    QCoro::Task<bool> motivoRejectHandshakeDisputeDialog();

    const std::optional<QString>& motivo() const { return motivo_; }

private:
    QCoro::Task<bool> operadorTemPermissaoParaExcluir();
    QCoro::Task<bool> operadorTemPermissaoParaDecidirDisputaIFood(bool aceitar);
    QCoro::Task<bool> permissao(QString mensagem, QString detalhes);
    QCoro::Task<> excluir(std::shared_ptr<VendaStore> pedido);
    QString codigoIFood() const;
    void erro(std::exception_ptr falha) const;
    QCoro::Task<> expirada();

    struct Servicos {
        std::shared_ptr<DeliveryController> controller;
        std::shared_ptr<DeliveryService> deliveryService;
        std::shared_ptr<OrderIFoodService> pedidosIFood;
        std::shared_ptr<IDeliveryPedidoHelperDialogos> dialogos;
        std::function<void()> verificaOperadorPodeCancelar;
        std::function<bool()> isOnline;
        std::function<std::optional<NfeConfigDto>()> nfeConfig;
    };
    Servicos s_;
    std::shared_ptr<VendaStore> pedido_;
    std::optional<QString> motivo_;
};
