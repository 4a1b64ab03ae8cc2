#pragma once

#include "app/shared/router/module.h"

// The home screen.
class DashboardModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
