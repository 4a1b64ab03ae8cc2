#pragma once

#include "app/shared/router/module.h"

// The tabs list's module: its root is the list.
class ComandaConfigModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
