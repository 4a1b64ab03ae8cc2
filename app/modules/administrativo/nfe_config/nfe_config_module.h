#pragma once

#include "app/shared/router/module.h"

// The NF-e and NFC-e settings: "Nota fiscal" ("/") and the onboarding step
// ("nfe_config_primeiros_passos"). Each page gets a controller of its own.
class NfeConfigModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
