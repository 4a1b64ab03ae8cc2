#pragma once

#include "app/shared/router/module.h"

// The company sign-up and the activation of an existing account on this device.
class PrimeiroCadastroModule : public Module {
public:
    // The settings and company services are the root module's; the city service comes from
    // the cities' exports.
    std::vector<Binding> binds() const override;
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
