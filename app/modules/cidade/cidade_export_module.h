#pragma once

#include "app/shared/router/module.h"

// What other features take from the cities: the city service (and the repository under it),
// exported to the modules that import this one.
class CidadeExportModule : public Module {
public:
    std::vector<Binding> binds() const override;
};
