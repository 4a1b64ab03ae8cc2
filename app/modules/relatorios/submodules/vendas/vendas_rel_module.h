#pragma once

#include "app/shared/router/module.h"

// The sales report at "/", reading the optional integer "filtro_periodo" (the period preset a
// dashboard shortcut opens it with) from the route's arguments.
class VendasRelModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
