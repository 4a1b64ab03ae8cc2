/*
 * Builds the pizza item of a subgroup, writes it as JSON and reads it back from an answer. The
 * product id is settled when the item is built, so the item's JSON and the product made by
 * `toProduct` name the same product. The name is held only to be handed to that product.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/item_pizza_ifood.h"

#include <QUuid>

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/texto_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/utils/ifood_json.h"

ItemPizzaIFood ItemPizzaIFood::montarItem(const ProdSubgrupoDto& subgrupo) {
    ItemPizzaIFood item;
    item.id = TextoIFood::semBrancos(subgrupo.idItemPizzaIFood);
    item.externalCode = QStringLiteral("C") + (subgrupo.base ? subgrupo.base->id : QString());
    // Without a stored product id a new one is drawn at every build, so two builds of an
    // unpublished subgroup give two different products.
    item.productId =
        TextoIFood::semBrancos(subgrupo.idItemProductPizzaIFood).value_or(QUuid::createUuid().toString(QUuid::WithoutBraces));
    item.categoryId = TextoIFood::semBrancos(subgrupo.idProdSubgrupoIFood);
    item.name = subgrupo.descricao.isNull() ? QStringLiteral("Pizza") : subgrupo.descricao;
    return item;
}

ProductPizzaIFood ItemPizzaIFood::toProduct(const QStringList& optionGroupIds) const {
    ProductPizzaIFood produto;
    produto.id = productId;
    produto.externalCode = externalCode;
    produto.name = name;
    produto.description = QString(QLatin1String(""));
    produto.additionalInformation = QString(QLatin1String(""));
    produto.optionGroupIds = optionGroupIds;
    return produto;
}

nlohmann::ordered_json ItemPizzaIFood::toJson() const {
    return nlohmann::ordered_json{{"id", IFoodJson::emJson(id)},
                                  {"type", "PIZZA"},
                                  {"status", "AVAILABLE"},
                                  {"externalCode", externalCode.toStdString()},
                                  {"index", 0},
                                  {"productId", productId.toStdString()},
                                  {"categoryId", IFoodJson::emJson(categoryId)}};
}

// Type, status, index and name are not read, so the name stays at its default. A missing or null
// product id gets a new one, which then names no product of the answer.
ItemPizzaIFood ItemPizzaIFood::fromJson(const nlohmann::ordered_json& json) {
    const IFoodJson::Leitor& l = IFoodJson::campos;
    ItemPizzaIFood item;
    item.id = l.texto(json, "id");
    item.externalCode = l.texto(json, "externalCode").value_or(QString());
    item.productId = l.texto(json, "productId").value_or(QUuid::createUuid().toString(QUuid::WithoutBraces));
    item.categoryId = l.texto(json, "categoryId");
    return item;
}
