#pragma once

#include "app/shared/router/module.h"

// The cities: the list ("/"), the same list as a picker that closes with the chosen city
// ("buscar"), and the registration of a new or a given city ("adicionar", "atualizar").
class CidadeModule : public Module {
public:
    std::vector<Binding> binds() const override;
    // The city service is the cities' export, shared with the features that pick a city.
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
