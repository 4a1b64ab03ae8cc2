#pragma once

#include "app/shared/router/module.h"

// "Fenmar", the tax-data service's settings screen ("/"), with a fresh controller on every
// opening; the service, its settings and the poller are the root's.
class DorvakModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
