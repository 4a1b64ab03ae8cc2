/*
 * Builds the four option groups of a pizza from products and add-on items, and converts groups to
 * and from JSON. Each builder first makes its options and then passes them to `novo`, which fills
 * the fields the groups share and lists the options' ids. The flavour group needs the size group
 * built before it, because each flavour refers to the sizes by their freshly drawn ids. The JSON
 * of a group names its options by id only; the options themselves travel in the pizza's own list.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/option_group_pizza_ifood.h"

#include <QUuid>

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/texto_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/utils/ifood_json.h"

namespace option_group_pizza_ifood {

// Shared by the four builders. A stored id is kept, so "og-t" stays "og-t"; without one the group
// gets a new id at each build.
OptionGroupPizzaIFood novo(const QString& id, const char* nome, const char* codigo, int index, TypeGroupPizzaIFood tipo,
                           QList<OptionPizzaIFood> opcoes) {
    OptionGroupPizzaIFood grupo;
    grupo.id = TextoIFood::semBrancos(id).value_or(QUuid::createUuid().toString(QUuid::WithoutBraces));
    grupo.name = QString::fromUtf8(nome);
    grupo.externalCode = QString::fromUtf8(codigo);
    grupo.status = QStringLiteral("AVAILABLE");
    grupo.index = index;
    grupo.optionGroupType = tipo;
    // The ids must be collected before the options are moved into the group, since the moved-from
    // list can no longer be relied on.
    for (const OptionPizzaIFood& opcao : opcoes) grupo.optionIds << opcao.id.value_or(QString());
    grupo.options = std::move(opcoes);
    return grupo;
}

}  // namespace option_group_pizza_ifood

QString TypeGroupPizzaIFoodHelper::value(TypeGroupPizzaIFood tipo) {
    switch (tipo) {
        case TypeGroupPizzaIFood::size: return QStringLiteral("SIZE");
        case TypeGroupPizzaIFood::topping: return QStringLiteral("TOPPING");
        case TypeGroupPizzaIFood::crust: return QStringLiteral("CRUST");
        // Edge leaves the switch and takes the return below, which also gives the function a
        // result on every path.
        case TypeGroupPizzaIFood::edge: break;
    }
    return QStringLiteral("EDGE");
}

// Tries each kind through `value`, so both directions share one set of names: "size" becomes
// "SIZE" and matches, while "CRUSTY" matches nothing.
std::optional<TypeGroupPizzaIFood> TypeGroupPizzaIFoodHelper::getByValue(const QString& texto) {
    for (TypeGroupPizzaIFood tipo : {TypeGroupPizzaIFood::size, TypeGroupPizzaIFood::topping, TypeGroupPizzaIFood::crust,
                                     TypeGroupPizzaIFood::edge})
        if (value(tipo) == texto.toUpper()) return tipo;
    return std::nullopt;
}

// One size per product, in the products' order; the options drawn here are the ones flavours must
// point to.
OptionGroupPizzaIFood OptionGroupPizzaIFood::montarSizeGroup(const QString& id, const QList<ProdutoDto>& produtos) {
    QList<OptionPizzaIFood> tamanhos;
    for (const ProdutoDto& produto : produtos) tamanhos << OptionPizzaIFood::montarSize(produto);
    return option_group_pizza_ifood::novo(id, "Tamanhos", "TAMANHOS", 0, TypeGroupPizzaIFood::size, std::move(tamanhos));
}

OptionGroupPizzaIFood OptionGroupPizzaIFood::montarToppingGroup(const QString& id, const QList<ProdutoDto>& produtos,
                                                                const std::optional<QStringList>& idsProdutos,
                                                                const OptionGroupPizzaIFood& tamanhos) {
    QList<OptionPizzaIFood> sabores;
    for (const ProdutoDto& produto : produtos) {
        // A product without its multi-flavour data adds no flavours and does not advance the count
        // that pairs flavours with ids.
        if (!produto.multissabor) continue;
        const QString idProduto = produto.base ? produto.base->id : QString();
        for (const ProdComposicaoItemDto& sabor : produto.multissabor->produtosComposicao) {
            // The count runs across all products, not within one. With two flavours in the first
            // product and one in the second, the second product's flavour has n = 2 and takes the
            // third id. A flavour beyond the end of the list gets none.
            const qsizetype n = sabores.size();
            const std::optional<QString> idSabor =
                idsProdutos && n < idsProdutos->size() ? std::optional<QString>(idsProdutos->at(n)) : std::nullopt;
            sabores << OptionPizzaIFood::montarTopping(sabor, idProduto, idSabor, tamanhos.options);
        }
    }
    OptionGroupPizzaIFood grupo =
        option_group_pizza_ifood::novo(id, "Sabores", "SABORES", 2, TypeGroupPizzaIFood::topping, std::move(sabores));
    // `novo` listed the options' own ids, which are empty for flavours built without given ids.
    // The list is therefore replaced by the given ids as they stand, or by the product ids drawn
    // for the flavours.
    grupo.optionIds.clear();
    if (idsProdutos) grupo.optionIds = *idsProdutos;
    else
        for (const OptionPizzaIFood& sabor : grupo.options) grupo.optionIds << sabor.productId.value_or(QString());
    return grupo;
}

// The index is 0, as for the sizes; edges take 1 and flavours 2.
OptionGroupPizzaIFood OptionGroupPizzaIFood::montarCrustGroup(const QList<ProdComplementoItemDto>& itens, const QString& id) {
    QList<OptionPizzaIFood> massas;
    for (const ProdComplementoItemDto& item : itens) massas << OptionPizzaIFood::montarCrust(item);
    return option_group_pizza_ifood::novo(id, "Massas", "MASSAS", 0, TypeGroupPizzaIFood::crust, std::move(massas));
}

OptionGroupPizzaIFood OptionGroupPizzaIFood::montarEdgeGroup(const QList<ProdComplementoItemDto>& itens, const QString& id) {
    QList<OptionPizzaIFood> bordas;
    for (const ProdComplementoItemDto& item : itens) bordas << OptionPizzaIFood::montarEdge(item);
    return option_group_pizza_ifood::novo(id, "Bordas", "BORDAS", 1, TypeGroupPizzaIFood::edge, std::move(bordas));
}

nlohmann::ordered_json OptionGroupPizzaIFood::toJson() const {
    // Starting from an explicit array keeps "optionIds" a list when the group has no options; a
    // default JSON value would be null.
    nlohmann::ordered_json ids = nlohmann::ordered_json::array();
    for (const QString& opcao : optionIds) ids.push_back(opcao.toStdString());
    return nlohmann::ordered_json{
        {"id", IFoodJson::emJson(id)},
        {"name", IFoodJson::emJson(name)},
        {"externalCode", IFoodJson::emJson(externalCode)},
        {"status", IFoodJson::emJson(status)},
        {"index", IFoodJson::emJson(index)},
        {"optionGroupType", optionGroupType ? nlohmann::ordered_json(TypeGroupPizzaIFoodHelper::value(*optionGroupType).toStdString())
                                            : nlohmann::ordered_json(nullptr)},
        {"optionIds", std::move(ids)}};
}

OptionGroupPizzaIFood OptionGroupPizzaIFood::fromJson(const nlohmann::ordered_json& json) {
    const IFoodJson::Leitor& l = IFoodJson::campos;
    OptionGroupPizzaIFood grupo;
    grupo.id = l.texto(json, "id");
    grupo.name = l.texto(json, "name");
    grupo.externalCode = l.texto(json, "externalCode");
    grupo.status = l.texto(json, "status");
    grupo.index = l.inteiro(json, "index");
    // A missing kind is read as empty text and so, like an unknown one, gives a group without a
    // kind instead of refusing the answer.
    grupo.optionGroupType = TypeGroupPizzaIFoodHelper::getByValue(l.texto(json, "optionGroupType").value_or(QString()));
    grupo.optionIds = IFoodJson::textos(json, "optionIds");
    return grupo;
}
