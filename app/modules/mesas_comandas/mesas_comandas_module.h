#pragma once

#include "app/shared/router/module.h"

// The tables and tabs: the list of open services, each of which opens at the counter.
class MesasComandasModule : public Module {
public:
    std::vector<ModuleRoute> routes() const override;
};
