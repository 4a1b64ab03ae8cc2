#pragma once

#include "app/shared/router/module.h"

// What the counter and the settings screen share of the checkout scale: the settings service
// (and the repository under it), exported to the modules that import this one.
class BalancaCheckoutConfigExportModule : public Module {
public:
    std::vector<Binding> binds() const override;
};
