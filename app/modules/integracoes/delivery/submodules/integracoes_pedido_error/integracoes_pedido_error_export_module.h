#pragma once

#include "app/shared/router/module.h"

// What the screens that show the failed-orders badge (the delivery board, the tables screen)
// import: the "Pedidos com erro" controller, made at its first use.
class IntegracoesPedidoErrorExportModule : public Module {
public:
    std::vector<Binding> binds() const override;
};
