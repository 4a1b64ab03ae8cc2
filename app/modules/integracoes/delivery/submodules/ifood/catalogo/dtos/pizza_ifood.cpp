/*
 * Assembles the whole pizza from the item, group and option builders, and reads an answer back
 * into the same shape. Publishing takes two steps: `montarProdutosPizza` gives the flavour
 * products, and `montarPizza` takes their ids in the same order. New ids are drawn while the
 * groups are built, so one build's groups must supply its products, options and group ids alike.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/pizza_ifood.h"

#include "app/modules/integracoes/delivery/submodules/ifood/utils/ifood_json.h"

PizzaIFood PizzaIFood::montarProdutosPizza(const QList<ProdutoDto>& produtos, const ProdSubgrupoDto& subgrupo) {
    PizzaIFood pizza;
    pizza.item = ItemPizzaIFood::montarItem(subgrupo);
    // The sizes are needed only because the flavour builder makes a modifier for each; they are
    // not kept in the result.
    const OptionGroupPizzaIFood tamanhos = OptionGroupPizzaIFood::montarSizeGroup(subgrupo.idGrupoOpcoesTamanhosPizzaIFood, produtos);
    const OptionGroupPizzaIFood sabores =
        OptionGroupPizzaIFood::montarToppingGroup(subgrupo.idGrupoOpcoesSaboresPizzaIFood, produtos, std::nullopt, tamanhos);
    // With no ids given, each flavour has a newly drawn product id. A flavour sold in two sizes
    // gives two products.
    for (const OptionPizzaIFood& sabor : sabores.options) pizza.products << sabor.toProduct();
    return pizza;
}

PizzaIFood PizzaIFood::montarPizza(const QStringList& idsSabores, const ProdComplementoDto& borda, const ProdComplementoDto& massa,
                                   const QList<ProdutoDto>& produtos, const ProdSubgrupoDto& subgrupo) {
    PizzaIFood pizza;
    pizza.item = ItemPizzaIFood::montarItem(subgrupo);
    const OptionGroupPizzaIFood tamanhos = OptionGroupPizzaIFood::montarSizeGroup(subgrupo.idGrupoOpcoesTamanhosPizzaIFood, produtos);
    const OptionGroupPizzaIFood sabores =
        OptionGroupPizzaIFood::montarToppingGroup(subgrupo.idGrupoOpcoesSaboresPizzaIFood, produtos, idsSabores, tamanhos);
    const OptionGroupPizzaIFood massas = OptionGroupPizzaIFood::montarCrustGroup(massa.itens, subgrupo.idGrupoOpcoesMassasPizzaIFood);
    const OptionGroupPizzaIFood bordas = OptionGroupPizzaIFood::montarEdgeGroup(borda.itens, subgrupo.idGrupoOpcoesBordasPizzaIFood);
    // This order carries over to the group ids of the pizza's product and to the flat list of
    // options.
    pizza.optionGroups = {tamanhos, sabores, massas, bordas};

    QStringList idsGrupos;
    for (const OptionGroupPizzaIFood& grupo : pizza.optionGroups) idsGrupos << grupo.id.value_or(QString());
    // The pizza's own product comes first, followed by those of the sizes, doughs and edges.
    pizza.products << pizza.item.toProduct(idsGrupos);
    // The flavour products are already at the marketplace: only the others go with the pizza.
    for (const OptionGroupPizzaIFood* grupo : {&tamanhos, &massas, &bordas})
        for (const OptionPizzaIFood& opcao : grupo->options) pizza.products << opcao.toProduct();
    for (const OptionGroupPizzaIFood& grupo : pizza.optionGroups) pizza.options << grupo.options;
    return pizza;
}

nlohmann::ordered_json PizzaIFood::toJson() const {
    nlohmann::ordered_json json{{"item", item.toJson()}};
    json["products"] = nlohmann::ordered_json::array();
    for (const ProductPizzaIFood& produto : products) json["products"].push_back(produto.toJson());
    // Wrapping the list makes an optional that is set even when the list is empty.
    IFoodJson::listaSePresente(json, "optionGroups", std::optional(optionGroups));
    IFoodJson::listaSePresente(json, "options", std::optional(options));
    return json;
}

PizzaIFood PizzaIFood::fromJson(const nlohmann::ordered_json& json) {
    const IFoodJson::Leitor& l = IFoodJson::campos;
    // All four keys are checked before anything is read, because the reads below dereference their
    // results without a test.
    for (const char* chave : {"item", "products", "optionGroups", "options"})
        if (!IFoodJson::campo(json, chave)) l.tipoInvalido(chave);
    PizzaIFood pizza;
    pizza.item = *l.registro<ItemPizzaIFood>(json, "item");
    pizza.products = *l.lista<ProductPizzaIFood>(json, "products");
    pizza.optionGroups = *l.lista<OptionGroupPizzaIFood>(json, "optionGroups");
    pizza.options = *l.lista<OptionPizzaIFood>(json, "options");
    return pizza;
}

// Gives the first group of that kind; a group without a kind never matches. The pointer leads into
// `optionGroups` and holds only while this pizza lives and that list is unchanged.
const OptionGroupPizzaIFood* PizzaIFood::grupo(TypeGroupPizzaIFood tipo) const {
    for (const OptionGroupPizzaIFood& g : optionGroups)
        if (g.optionGroupType == tipo) return &g;
    return nullptr;
}
