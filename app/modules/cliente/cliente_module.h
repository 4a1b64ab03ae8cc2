#pragma once

#include "app/shared/router/module.h"

// The customers: the list ("/"), the same list as a picker that closes with the chosen
// customer's full record ("buscar"), and the registration of a new or a given customer
// ("adicionar", "atualizar").
class ClienteModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
