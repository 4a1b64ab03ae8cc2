/*
 * Takes a product's marketplace price and writes it as an item that goes out as available, with a
 * price and no original value.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/item_ifood.h"

#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/shifts.h"

ItemIFood ItemIFood::fromItemIFood(const ProdutoDto& produto) { return ItemIFood{Price{produto.precoIFood(), std::nullopt}}; }

nlohmann::ordered_json ItemIFood::toJson() const {
    return nlohmann::ordered_json{{"status", "AVAILABLE"}, {"price", price.toJson()}, {"shifts", Shifts::todosOsDias()}};
}
