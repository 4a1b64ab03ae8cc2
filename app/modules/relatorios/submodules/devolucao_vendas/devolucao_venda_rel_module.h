/*
 * Declares the controller binding and the page route of this report.
 */
#pragma once

#include "app/shared/router/module.h"

// The sale-returns report at "/".
class DevolucaoVendaRelModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
