#pragma once

#include <memory>

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/services/categoria_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/services/complemento_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/services/produto_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/services/produto_pizza_ifood_service.h"

// Sends one menu entity at a time, chaining what it needs first (a product's category), and
// links option groups to their options and products.
class SyncIFoodWorker : public ApiSincronizacaoIFoodService {
public:
    SyncIFoodWorker(std::shared_ptr<ConfiguracaoIFoodService> configuracao, std::shared_ptr<CategoriaIFoodService> categorias,
                    std::shared_ptr<ProdutoIFoodService> produtos, std::shared_ptr<ComplementoIFoodService> complementos,
                    std::shared_ptr<ProdutoPizzaIFoodService> pizzas, ApiIFood::Limites limites = ApiIFood::kLimites);

    void syncCategoria(ProdGrupoDto& grupo) const { categorias_->sincronizar(grupo); }
    // A product whose group has no category yet creates it first.
    void syncProduto(ProdutoDto& produto) const;
    // The subgroup's pizza; the marketplace refusals it records rather than raises, as texts.
    QStringList syncPizza(const ProdComplementoDto& borda, const ProdComplementoDto& massa, const QList<ProdutoDto>& produtos,
                          const ProdSubgrupoDto& subgrupo) const {
        return pizzas_->sincronizar(borda, massa, produtos, subgrupo);
    }
    void syncOption(ProdComplementoDto& complemento) const { complementos_->sincronizar(complemento); }
    // Offers the item as an option of its option group; an option already there (409) is
    // updated instead, once.
    void linkOptionGroupWithOptionItem(const ProdComplementoDto& complemento, const ProdComplementoItemDto& item,
                                       ApiIFoodMethod method = ApiIFoodMethod::post) const;
    // Links the option group to the product anew, so the link carries the group's current
    // limits: the old link is removed first, and a group or product the marketplace does not
    // know (404 to the removal) is left unlinked.
    void linkOptionGroupWithProduto(const ProdComplementoDto& complemento, const ProdutoDto& produto) const;

private:
    std::shared_ptr<CategoriaIFoodService> categorias_;
    std::shared_ptr<ProdutoIFoodService> produtos_;
    std::shared_ptr<ComplementoIFoodService> complementos_;
    std::shared_ptr<ProdutoPizzaIFoodService> pizzas_;
};
