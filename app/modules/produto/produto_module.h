#pragma once

#include "app/shared/router/module.h"

// The product screens: the catalogue's list ("/"), the same list as a picker that closes with
// the chosen product ("buscar"; arguments "controller", "visibilityFloatActionButton",
// "info"), the product form of a new or a given product ("adicionar", "atualizar" with
// "produto") and the multi-selection other features open ("selecionar"; arguments "dto" and
// "onSave").
class ProdutoModule : public Module {
public:
    std::vector<Binding> binds() const override;
    std::vector<std::shared_ptr<Module>> imports() const override;
    std::vector<ModuleRoute> routes() const override;

private:
    // The product form's two routes.
    static std::vector<ModuleRoute> rotasCadastro();
};
