#pragma once

#include "app/shared/router/module.h"

// The charge of one payment on this device's own card terminal ("/"), with a fresh controller
// at every opening. No screen of the counter opens it: the counter charges its POS apps
// through the payment hub.
class TransacaoModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
