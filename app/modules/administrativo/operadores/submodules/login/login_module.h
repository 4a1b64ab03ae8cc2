#pragma once

#include "app/shared/router/module.h"

// The login page ("/"), with the controller that lives while the module is mounted.
class LoginModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
