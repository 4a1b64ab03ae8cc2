#pragma once

#include <QList>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/context_modifier_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/product_pizza_ifood.h"
#include "app/modules/produto/dtos/produto_dto.h"
#include "app/modules/produto/submodules/prod_complemento/dtos/prod_complemento_item_dto.h"

// An option of a pizza's option group: a size (a multi-flavour product, "T" and its id), a
// flavour (a composition item, "S"), a dough ("M") or a crust edge ("B", both add-on items).
// Every send gives sizes, doughs and edges new ids and products; a flavour points to a product
// the marketplace already holds.
struct OptionPizzaIFood {
    std::optional<QString> id;
    std::optional<QString> status;
    std::optional<QString> productId;
    std::optional<Price> price;
    std::optional<QList<int>> fractions;
    std::optional<QString> externalCode;
    std::optional<qint64> index;
    std::optional<QList<ContextModifierIFood>> contextModifiers;
    // What the option's own product is called, and for a flavour what it says of itself.
    QString label;
    std::optional<QString> description;

    // A size: fractions 1 to the product's flavour limit (1 without one), price 0.
    static OptionPizzaIFood montarSize(const ProdutoDto& produto);
    static OptionPizzaIFood montarCrust(const ProdComplementoItemDto& item);
    static OptionPizzaIFood montarEdge(const ProdComplementoItemDto& item);
    // A flavour of `idProdutoComposto` sold only in that product's size among `tamanhos`, at
    // the flavour product's marketplace price. Its "id" is the flavour product's, given or none.
    static OptionPizzaIFood montarTopping(const ProdComposicaoItemDto& sabor, const QString& idProdutoComposto,
                                          const std::optional<QString>& idProduto, const QList<OptionPizzaIFood>& tamanhos);

    // The keys in order, "price" and "contextModifiers" only when set.
    nlohmann::ordered_json toJson() const;
    static OptionPizzaIFood fromJson(const nlohmann::ordered_json& json);
    // The option's product: its product id, code and label (and a flavour's description).
    ProductPizzaIFood toProduct() const;
};
