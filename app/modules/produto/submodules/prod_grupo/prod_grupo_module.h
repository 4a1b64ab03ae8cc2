#pragma once

#include "app/shared/router/module.h"

// The product groups: the list ("/"), the same list as a picker that closes with the chosen
// group ("buscar"), and the form of a new group ("adicionar") or of a given one
// ("atualizar", the ProdGrupoDto under "grupo"), and the selection of several groups
// ("selecionar", with "dto", "onSave" and "onValidate"). The list and the form opened from it share
// the list's controller; every form gets a fresh one of its own.
class ProdGrupoModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;
};
