#pragma once

#include "app/shared/router/module.h"

// "Balança checkout" ("/"), with the device's scale settings and a fresh controller per opening.
class BalancaCheckoutConfigModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
