#pragma once

#include "app/shared/router/module.h"

// The module the application starts with: every shared object of the application and the
// map of screens, one mounted module per feature.
class AppModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
