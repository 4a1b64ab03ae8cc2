#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"

#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "pkg_utils/extensions/double_extension.h"

double DeliveryPedidoController::valorRestante() const {
    if (!pedido_) return 0;
    const double restante = DoubleExtension::toRound(pedido_->valorTotal() - pedido_->valorPago(), 2);
    return restante < 0 ? 0 : restante;
}

void DeliveryPedidoController::setPedido(std::shared_ptr<VendaStore> pedido) {
    if (pedido_ == pedido) return;
    pedido_ = std::move(pedido);
    emit pedidoChanged();
}

void DeliveryPedidoController::setIsLoading(bool value) {
    if (isLoading_ == value) return;
    isLoading_ = value;
    emit isLoadingChanged();
}

void DeliveryPedidoController::load(std::shared_ptr<VendaStore> pedido) {
    setIsLoading(true);
    setPedido(std::move(pedido));
    setIsLoading(false);
}

void DeliveryPedidoController::dispose() {
    if (pedido_) pedido_->dispose();
    setPedido(nullptr);
}
