/*
 * Maps an add-on item to an option and writes it as JSON, with a status that is fixed as
 * available.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/item_complemento_ifood.h"

ItemComplementoIFood ItemComplementoIFood::fromItemComplemento(const ProdComplementoItemDto& item) {
    // Item "i7" gets the code "Ci7"; without a base the code is just "C".
    return ItemComplementoIFood{Price{item.preco, std::nullopt},
                                QStringLiteral("C") + (item.base ? item.base->id : QString())};
}

nlohmann::ordered_json ItemComplementoIFood::toJson() const {
    return nlohmann::ordered_json{{"status", "AVAILABLE"}, {"price", price.toJson()}, {"externalCode", externalCode.toStdString()}};
}
