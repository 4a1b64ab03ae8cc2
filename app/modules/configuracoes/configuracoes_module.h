#pragma once

#include "app/shared/router/module.h"

class AutoUpdatePlugin;

// The settings menu with its controller, and the configuration screens mounted beneath it
// so that each is reached at /configuracoes/<name>.
class ConfiguracoesModule : public Module {
public:
    // `autoUpdate`: the platform's update adapter when null.
    explicit ConfiguracoesModule(AutoUpdatePlugin* autoUpdate = nullptr);

    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;

private:
    AutoUpdatePlugin* autoUpdate_;
};
