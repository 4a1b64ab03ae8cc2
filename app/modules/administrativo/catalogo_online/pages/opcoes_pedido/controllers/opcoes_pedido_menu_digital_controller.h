#pragma once

#include "app/modules/administrativo/catalogo_online/pages/opcoes_pedido/controllers/opcoes_pedido_controller.h"

// "Opções de Pedido" of the digital menu: edits a copy of the hub's settings.
class OpcoesPedidoMenuDigitalController : public OpcoesPedidoController {
    Q_OBJECT
public:
    using OpcoesPedidoController::OpcoesPedidoController;

    // The hub's settings the copy is taken from; before the load.
    void setArgumento(std::shared_ptr<ConfiguracaoCatalogoStore> store) { argumento_ = std::move(store); }
    // Blocking: the copy of the argument, with the devices.
    void load() override;

private:
    std::shared_ptr<ConfiguracaoCatalogoStore> argumento_;
};
