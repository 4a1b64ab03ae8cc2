#pragma once

#include "app/shared/router/module.h"

// The first route of every start and, inside it, the start-up error page.
class PrimeirosPassosModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
