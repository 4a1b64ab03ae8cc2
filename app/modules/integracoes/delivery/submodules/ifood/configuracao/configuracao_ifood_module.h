#pragma once

#include "app/shared/router/module.h"

// The marketplace settings and the merchant service built on them, bound once and offered to
// every module that imports this one (the application's root holds it for the order poller, the
// board and the start-up). Each marketplace service builds its own client on the settings
// service. Mounted under the settings, it is the settings screen ("/") and the menu's path.
class ConfiguracaoIFoodModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
