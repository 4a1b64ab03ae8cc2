#pragma once

#include "app/shared/router/module.h"

// "Varozove Rodez", the price checker's settings screen ("/"), with a fresh controller on
// every opening.
class BuscaPrecoModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
