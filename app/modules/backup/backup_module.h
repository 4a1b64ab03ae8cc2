#pragma once

#include "app/shared/router/module.h"

// The backup screen, reached from the settings and from the start-up error page.
class BackupModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
