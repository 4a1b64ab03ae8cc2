/*
 * Converts a context modifier to and from JSON, with the text fields passing through the IFoodJson
 * helpers and the price through Price's own conversion.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/context_modifier_ifood.h"

#include "app/modules/integracoes/delivery/submodules/ifood/utils/ifood_json.h"

nlohmann::ordered_json ContextModifierIFood::toJson() const {
    nlohmann::ordered_json json{{"parentOptionId", IFoodJson::emJson(parentOptionId)},
                                {"catalogContext", IFoodJson::emJson(catalogContext)},
                                {"status", IFoodJson::emJson(status)},
                                {"externalCode", IFoodJson::emJson(externalCode)}};
    // Added last, so in the ordered JSON "price" follows "externalCode", although the struct
    // declares it earlier.
    if (price) json["price"] = price->toJson();
    return json;
}

ContextModifierIFood ContextModifierIFood::fromJson(const nlohmann::ordered_json& json) {
    const IFoodJson::Leitor& l = IFoodJson::campos;
    ContextModifierIFood modificador;
    modificador.parentOptionId = l.texto(json, "parentOptionId");
    modificador.catalogContext = l.texto(json, "catalogContext");
    modificador.status = l.texto(json, "status");
    modificador.externalCode = l.texto(json, "externalCode");
    // With no price found the optional stays empty, and toJson then leaves the key out again.
    if (const nlohmann::ordered_json* price = IFoodJson::campo(json, "price")) modificador.price = Price::fromJson(*price);
    return modificador;
}
