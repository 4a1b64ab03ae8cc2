#pragma once

#include "app/shared/router/module.h"

// The home screen.
class DashboardModule : public Module {
public:
    std::vector<ModuleRoute> routes() const override;
};
