#pragma once

#include "app/shared/router/module.h"

// The module the application starts with: every shared object of the application and the
// map of screens, one mounted module per feature.
class AppModule : public Module {
public:
    // The repositories and services every feature may resolve from the root, without the
    // application controller: test roots that bind a controller of their own start from these.
    static std::vector<Binding> sharedBinds();
    std::vector<Binding> binds() const override;
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
