#pragma once

#include "app/shared/router/module.h"

// "Impressora", the main printer's settings screen ("/"), with a fresh controller on every
// opening.
class ImpressoraConfigModule : public Module {
public:
    std::vector<Binding> binds() const override;
    // The printer settings and receipt services are the receipt engine's exports.
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
