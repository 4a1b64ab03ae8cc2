#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/catalog_ifood.h"

#include "app/modules/integracoes/delivery/submodules/ifood/utils/ifood_json.h"

CatalogIFood CatalogIFood::fromJson(const nlohmann::ordered_json& j) {
    using namespace IFoodJson;
    CatalogIFood catalogo{texto(j, "catalogId"), {}, texto(j, "status"), texto(j, "modifiedAt")};
    const auto contextos = j.find("context");
    if (contextos != j.end() && !contextos->is_null()) {
        if (!contextos->is_array()) tipoInvalido("context");
        for (const nlohmann::ordered_json& contexto : *contextos) {
            if (!contexto.is_string()) tipoInvalido("context");
            catalogo.context << QString::fromStdString(contexto.get<std::string>());
        }
    }
    return catalogo;
}
