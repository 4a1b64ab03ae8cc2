/*
 * Declares the controller binding and the single route of the report.
 */
#pragma once

#include "app/shared/router/module.h"

// The commissions report at "/".
class ComissoesRelModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
