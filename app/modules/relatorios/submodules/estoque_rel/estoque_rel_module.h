/*
 * Declares the bindings and the route through which the application reaches the report.
 */
#pragma once

#include "app/shared/router/module.h"

// The stock report at "/".
class EstoqueRelModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
