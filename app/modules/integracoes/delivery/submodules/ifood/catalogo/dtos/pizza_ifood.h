#pragma once

#include <QList>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/item_pizza_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/option_group_pizza_ifood.h"
#include "app/modules/produto/submodules/prod_complemento/dtos/prod_complemento_dto.h"

// A whole pizza as the marketplace's items endpoint takes it in one request: the subgroup's
// item, the products its options point to, its four option groups (sizes, flavours, doughs,
// crust edges) and their options. Each multi-flavour product of the subgroup is one size, and
// each of its flavours is sold in that size only.
struct PizzaIFood {
    ItemPizzaIFood item;
    QList<ProductPizzaIFood> products;
    QList<OptionGroupPizzaIFood> optionGroups;
    QList<OptionPizzaIFood> options;

    // Only the flavour products, one per flavour in flavour order, for creating them first.
    static PizzaIFood montarProdutosPizza(const QList<ProdutoDto>& produtos, const ProdSubgrupoDto& subgrupo);
    // The pizza whose flavours point to `idsSabores`, the flavour products the marketplace
    // holds (in flavour order); the subgroup's stored ids where it has them.
    static PizzaIFood montarPizza(const QStringList& idsSabores, const ProdComplementoDto& borda, const ProdComplementoDto& massa,
                                  const QList<ProdutoDto>& produtos, const ProdSubgrupoDto& subgrupo);

    nlohmann::ordered_json toJson() const;
    // An answer lacking any of the four keys is refused.
    static PizzaIFood fromJson(const nlohmann::ordered_json& json);
    // The answered group of that kind, if any.
    const OptionGroupPizzaIFood* grupo(TypeGroupPizzaIFood tipo) const;
};
