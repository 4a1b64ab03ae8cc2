#pragma once

#include "app/shared/router/module.h"

// The sales evolution report at "/".
class EvolucaoVendasModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
