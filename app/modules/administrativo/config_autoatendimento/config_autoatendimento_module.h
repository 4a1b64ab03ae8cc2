#pragma once

#include "app/shared/router/module.h"

// The kiosk settings screen ("/"), with a fresh controller at every opening.
class ConfigAutoatendimentoModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
