/*
 * Hands carregar a callable that clones the argument, so edits never reach the hub's own store.
 */
#include "app/modules/administrativo/catalogo_online/pages/opcoes_pedido/controllers/opcoes_pedido_menu_digital_controller.h"

void OpcoesPedidoMenuDigitalController::load() {
    carregar([this] { return argumento_->clone(); });
}
