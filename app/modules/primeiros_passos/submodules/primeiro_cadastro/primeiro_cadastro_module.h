#pragma once

#include "app/shared/router/module.h"

// The company sign-up and the activation of an existing account on this device.
class PrimeiroCadastroModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
