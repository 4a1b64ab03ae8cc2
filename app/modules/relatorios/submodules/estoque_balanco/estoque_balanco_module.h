/*
 * Pairs the report's controller binding with the route that builds its page.
 */
#pragma once

#include "app/shared/router/module.h"

// The stock-count report at "/".
class EstoqueBalancoModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
