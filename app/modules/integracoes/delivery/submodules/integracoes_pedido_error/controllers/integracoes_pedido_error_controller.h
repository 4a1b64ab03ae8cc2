#pragma once

#include <QList>
#include <memory>

#include "app/modules/integracoes/delivery/dtos/integracoes_pedido_error_dto.h"
#include "app/modules/integracoes/delivery/services/integracoes_pedido_error_service.h"
#include "app/shared/stores/observable_store.h"

class IVendaService;
class OrderIFoodService;
class PedidoCatalogoOnlineMenuDigitalService;
struct DeliveryPedidoMotivoCancelamento;

// The orders that failed to import, as "Pedidos com erro" lists them, with what the operator
// does to one: drop it from the list, bring it in again, or ask the marketplace to cancel a
// marketplace order. The blocking
// operations run on a worker; the list changes on the controller's own thread.
class IntegracoesPedidoErrorController : public ObservableStore {
    Q_OBJECT
public:
    IntegracoesPedidoErrorController(std::shared_ptr<IIntegracoesPedidoErrorService> service,
                                     std::shared_ptr<OrderIFoodService> pedidosIFood,
                                     std::shared_ptr<IVendaService> vendas,
                                     std::shared_ptr<PedidoCatalogoOnlineMenuDigitalService> pedidosCatalogo);

    bool loading() const { return loading_; }
    const QList<IntegracoesPedidoErrorDto>& pedidosComErro() const { return pedidosComErro_; }
    QList<IntegracoesPedidoErrorDto> pedidosComErro(EnumIntegrador integrador) const;
    bool temPedidosComErro() const { return !pedidosComErro_.isEmpty(); }

    // Blocking: the live rows of those channels; the list stays as it was when the read fails.
    void load(const QList<EnumIntegrador>& integradores);
    // Blocking: the row dropped from the queue, then from the list.
    void removerPedido(const IntegracoesPedidoErrorDto& erro);
    // Blocking: the marketplace order becomes a sale (confirmed when the shop accepts orders
    // automatically) and leaves the queue. A failure leaves the row as it was. An order that
    // already has a live sale is not brought in again: its row only leaves the queue.
    void sincronizarPedidoIFood(const IntegracoesPedidoErrorDto& erro);
    // Blocking: the catalogue or digital-menu order converted again, as a table's or tab's
    // items when it names one, else as a delivery sale, and its row dropped. An order the
    // intake finds already imported makes no second sale: its row only leaves the queue. A
    // failure is rewritten as the row's reason, in the queue and the list, and passed on.
    void sincronizarPedidoCatalogo(const IntegracoesPedidoErrorDto& erro);
    // Blocking: asks the marketplace to cancel the order for that reason. The row stays: the
    // marketplace's answer comes later through the order events.
    void cancelarPedidoIFood(const DeliveryPedidoMotivoCancelamento& motivo, const IntegracoesPedidoErrorDto& erro);

private:
    void naTela(const std::function<void()>& work);

    std::shared_ptr<IIntegracoesPedidoErrorService> service_;
    std::shared_ptr<OrderIFoodService> pedidosIFood_;
    std::shared_ptr<IVendaService> vendas_;
    std::shared_ptr<PedidoCatalogoOnlineMenuDigitalService> pedidosCatalogo_;
    bool loading_ = false;
    QList<IntegracoesPedidoErrorDto> pedidosComErro_;
};
