#pragma once

#include "app/shared/router/module.h"

// The DF-e query state's repository and service, exported to the modules that import this one;
// the application's root imports it, so the purchase invoices' query resolves the state there.
class DfeConfigModule : public Module {
public:
    std::vector<Binding> binds() const override;
};
