#pragma once

#include "app/shared/router/module.h"

// The sales counter: its screen at "/" with the route data "tipoVenda", "venda" and
// "vendaCliente" (a counter sale without data), and the pages it goes on to. Every visit gets
// a fresh counter controller, released when the screen closes.
class PdvModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
