/*
 * Declares the module that binds the report's services and its route.
 */
#pragma once

#include "app/shared/router/module.h"

// The receivables report at "/".
class ContasReceberModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
