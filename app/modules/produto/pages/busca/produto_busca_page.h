#pragma once

#include <memory>
#include <optional>

#include "app/modules/produto/dtos/produto_dto.h"
#include "app/modules/produto/pages/busca/produto_busca_controller.h"
#include "app/shared/components/default_list/default_list.h"

class ProdFotoService;

namespace produto_busca_page {
class Miniaturas;
}

// The product list ("Produtos"): each row the product's main photo in a circle, its
// description, its group and subgroup ("Multissabor" under them for a multi-flavour product)
// and, for a normal product, its sale price over its stock and unit at the end. In picking
// mode a tap closes the page with the product's record; otherwise it opens the product's form.
class ProdutoBuscaPage : public DefaultList<ProdutoDto> {
public:
    struct Opcoes {
        bool returnItem = false;
        bool visibilityFloatActionButton = true;
        // A line above the list (the invoice item a product is being picked for).
        std::optional<DefaultListInfo> info{};
    };

    ProdutoBuscaPage(std::shared_ptr<ProdutoBuscaController> controller, std::shared_ptr<ProdFotoService> fotos,
                     const Opcoes& opcoes, QWidget* parent = nullptr);
    ~ProdutoBuscaPage() override;

private:
    ProdutoBuscaPage(std::shared_ptr<ProdutoBuscaController> controller, std::shared_ptr<produto_busca_page::Miniaturas> miniaturas,
                     const Opcoes& opcoes, QWidget* parent);

    std::shared_ptr<produto_busca_page::Miniaturas> miniaturas_;
};
