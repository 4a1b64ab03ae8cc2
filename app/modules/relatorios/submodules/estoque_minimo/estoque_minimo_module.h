/*
 * Offers the router the report's controller binding and its page route.
 */
#pragma once

#include "app/shared/router/module.h"

// The minimum-stock report at "/".
class EstoqueMinimoModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
