#pragma once

#include "app/shared/router/module.h"

// The suppliers: the list ("/"), the same list as a picker that closes with the chosen
// supplier ("buscar"), and the registration of a new or a given supplier ("adicionar",
// "atualizar").
class FornecedorModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
