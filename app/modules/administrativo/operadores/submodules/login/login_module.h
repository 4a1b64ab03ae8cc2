#pragma once

#include "app/shared/router/module.h"

// The login page ("/"), with the controller that lives while the module is mounted.
class LoginModule : public Module {
public:
    std::vector<Binding> binds() const override;
    // The register's service, asked whether an operator takes over an open register.
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
