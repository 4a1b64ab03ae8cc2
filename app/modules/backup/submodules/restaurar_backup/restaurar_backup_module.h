#pragma once

#include "app/shared/router/module.h"

// The backup restore screen, reached from the root route table and from the start-up error
// page.
class RestaurarBackupModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
