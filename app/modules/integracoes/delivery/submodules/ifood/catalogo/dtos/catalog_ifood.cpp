/*
 * Reads a catalogue from JSON, taking its texts through campos.texto and copying "context" entry
 * by entry in array order.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/catalog_ifood.h"

#include "app/modules/integracoes/delivery/submodules/ifood/utils/ifood_json.h"

CatalogIFood CatalogIFood::fromJson(const nlohmann::ordered_json& j) {
    using namespace IFoodJson;
    CatalogIFood catalogo{campos.texto(j, "catalogId"), {}, campos.texto(j, "status"), campos.texto(j, "modifiedAt")};
    const auto contextos = j.find("context");
    // A missing or null "context" leaves the list empty; another non-array value, or an entry that
    // is not a string, goes to tipoInvalido.
    if (contextos != j.end() && !contextos->is_null()) {
        if (!contextos->is_array()) campos.tipoInvalido("context");
        for (const nlohmann::ordered_json& contexto : *contextos) {
            if (!contexto.is_string()) campos.tipoInvalido("context");
            catalogo.context << QString::fromStdString(contexto.get<std::string>());
        }
    }
    return catalogo;
}
