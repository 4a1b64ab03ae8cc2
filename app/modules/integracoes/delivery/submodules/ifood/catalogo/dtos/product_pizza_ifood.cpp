#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/product_pizza_ifood.h"

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/produto_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/utils/ifood_json.h"

nlohmann::ordered_json ProductPizzaIFood::toJson(bool sendOptionGroupIds) const {
    nlohmann::ordered_json grupos = nullptr;
    if (sendOptionGroupIds && optionGroupIds) {
        grupos = nlohmann::ordered_json::array();
        for (const QString& id : *optionGroupIds) grupos.push_back({{"id", id.toStdString()}, {"min", 1}, {"max", 1}});
    }
    // The marketplace refuses a longer name or description, and with it the whole pizza: they
    // go cut, as the other products do.
    const auto cortado = [](const std::optional<QString>& texto, int tamanho) {
        return texto ? std::optional<QString>(texto->left(tamanho)) : std::nullopt;
    };
    return nlohmann::ordered_json{{"id", IFoodJson::emJson(id)},
                                  {"externalCode", IFoodJson::emJson(externalCode)},
                                  {"name", IFoodJson::emJson(cortado(name, ProdutoIFood::kTamanhoNome))},
                                  {"serving", "NOT_APPLICABLE"},
                                  {"description", IFoodJson::emJson(cortado(description, ProdutoIFood::kTamanhoDescricao))},
                                  {"additionalInformation", IFoodJson::emJson(additionalInformation)},
                                  {"imagePath", IFoodJson::emJson(imagePath)},
                                  {"optionGroups", std::move(grupos)}};
}

ProductPizzaIFood ProductPizzaIFood::fromJson(const nlohmann::ordered_json& json) {
    const IFoodJson::Leitor& l = IFoodJson::campos;
    ProductPizzaIFood produto;
    produto.id = l.texto(json, "id");
    produto.externalCode = l.texto(json, "externalCode");
    produto.name = l.texto(json, "name");
    produto.description = l.texto(json, "description");
    produto.additionalInformation = l.texto(json, "additionalInformation");
    produto.imagePath = l.texto(json, "imagePath");
    produto.optionGroupIds = IFoodJson::textos(json, "optionGroupIds");
    return produto;
}
