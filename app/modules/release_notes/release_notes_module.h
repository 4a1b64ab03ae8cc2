#pragma once

#include "app/shared/router/module.h"

// The history of versions and its controller.
class ReleaseNotesModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
