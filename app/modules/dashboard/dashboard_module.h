#pragma once

#include "app/shared/router/module.h"

class AutoUpdatePlugin;

// The home screen with its controllers, which live as long as the module: the page's, the
// alerts' and the certificate dialog's.
class DashboardModule : public Module {
public:
    // `autoUpdate`: the platform's update adapter when null.
    explicit DashboardModule(AutoUpdatePlugin* autoUpdate = nullptr) : autoUpdate_(autoUpdate) {}

    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;

private:
    AutoUpdatePlugin* autoUpdate_;
};
