/*
 * Declares the module that ties the report's controller binding to its page route.
 */
#pragma once

#include "app/shared/router/module.h"

// The finished-deliveries report at "/".
class DeliveriesFinalizadosModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
