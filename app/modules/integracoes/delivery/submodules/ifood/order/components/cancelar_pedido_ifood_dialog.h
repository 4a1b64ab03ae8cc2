#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <optional>

#include "app/modules/integracoes/delivery/enums/enum_delivery_pedido_status.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/enums/delivery_pedido_motivo_cancelamento.h"
#include "app/shared/components/dialogs/dialog_route.h"

// "Cancelar pedido - <code>": the operator picks why the shop cancels a marketplace order,
// among the reasons the marketplace allows in the order's status: an open order's, a
// confirmed one's, or, without a status, those of accepting a customer's cancellation.
class CancelarPedidoIFoodDialog : public DialogRoute {
    Q_OBJECT
public:
    CancelarPedidoIFoodDialog(const QString& codigo, QWidget* context, std::optional<EnumDeliveryPedidoStatus> status);

    // The chosen reason; none when the operator leaves without one ("VOLTAR", a click outside).
    static QCoro::Task<std::optional<DeliveryPedidoMotivoCancelamento>> show(
        const QString& codigo, QWidget* context, std::optional<EnumDeliveryPedidoStatus> status);

    static const QList<DeliveryPedidoMotivoCancelamento>& motivos(std::optional<EnumDeliveryPedidoStatus> status);

    const std::optional<DeliveryPedidoMotivoCancelamento>& motivoSelecionado() const { return motivoSelecionado_; }

private:
    // Closes with the chosen reason; without one it says so and stays open.
    void confirmar();

    std::optional<DeliveryPedidoMotivoCancelamento> motivoSelecionado_;
};
