#pragma once

#include "app/shared/router/module.h"

// The cities: the list ("/"), the same list as a picker that closes with the chosen city
// ("buscar"), and the registration of a new or a given city ("adicionar", "atualizar").
class CidadeModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<ModuleRoute> routes() const override;
};
