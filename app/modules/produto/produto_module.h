#pragma once

#include <memory>

#include "app/modules/produto/dtos/produto_selecionar_dto.h"
#include "app/shared/router/module.h"

class ProdutoService;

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

    // The multi-selection page as "selecionar" builds it, without the quick registration, for a
    // feature whose own route is a selection of products with its texts and save.
    static QWidget* paginaSelecionar(std::shared_ptr<ProdutoService> produtos, ProdutoSelecionarDto dto,
                                     ProdutoSelecionarOnSave onSave);

private:
    // The product form's two routes.
    static std::vector<ModuleRoute> rotasCadastro();
};
