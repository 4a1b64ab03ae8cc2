#pragma once

#include "app/shared/router/module.h"

// The manual stock entries: the service (a new one for every request, so
// each page keeps its own product list), the list's controller for as long as the module runs,
// a fresh entry controller for every entry page and a fresh registration controller for every
// registration. Its pages: the list at "/", a new entry at "adicionar", a stored one at
// "atualizar" (its id under "id") and a group's subgroups to pick from at "buscar_subgrupo".
class EntradaManualModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
