#pragma once

#include "app/shared/router/module.h"

// The tables and tabs: the grid of the shop's tables (or open tabs) and loose services, each of
// which opens at the counter.
class MesasComandasModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
