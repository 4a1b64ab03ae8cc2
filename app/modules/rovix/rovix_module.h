#pragma once

#include "app/shared/router/module.h"

// "Rovix" ("/"), the driver-app settings' page, with a fresh controller per opening over the
// root's settings service.
class RovixModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
