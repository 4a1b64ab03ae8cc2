#pragma once

#include "app/shared/router/module.h"

// The e-mail verification of a new installation's account.
class VerificarEmailModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
