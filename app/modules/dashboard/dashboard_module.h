#pragma once

#include "app/shared/router/module.h"

// The home screen; its alerts' controller lives as long as the module.
class DashboardModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
