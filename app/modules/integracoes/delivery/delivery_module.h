#pragma once

#include "app/shared/router/module.h"

// The delivery orders' area: its list page ("/"), from which new delivery orders start at the
// counter, the order page ("visualizar", the order's VendaStore under "pedido"), and the
// board's controller, which the counter opened from it reaches too.
class DeliveryModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
