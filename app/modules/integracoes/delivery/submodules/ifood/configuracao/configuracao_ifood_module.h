#pragma once

#include "app/shared/router/module.h"

// The marketplace settings and the merchant service built on them, bound once and offered to
// every module that imports this one (the application's root holds it for the order poller, the
// board and the start-up). Each marketplace service builds its own client on the settings
// service. The settings and menu pages join this module's routes when they are built; the
// catalogue's repositories and services they read come from the product module's export.
class ConfiguracaoIFoodModule : public Module {
public:
    std::vector<Binding> binds() const override;
};
