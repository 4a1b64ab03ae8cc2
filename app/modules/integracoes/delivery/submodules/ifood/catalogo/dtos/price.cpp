#include "app/modules/integracoes/delivery/submodules/ifood/catalogo/dtos/price.h"

nlohmann::ordered_json Price::toJson() const {
    nlohmann::ordered_json json;
    json["value"] = value ? nlohmann::ordered_json(*value) : nlohmann::ordered_json("");
    json["originalValue"] = originalValue ? nlohmann::ordered_json(*originalValue) : nlohmann::ordered_json(nullptr);
    return json;
}

Price Price::fromJson(const nlohmann::ordered_json& json) {
    const auto numero = [&json](const char* key) {
        const auto it = json.is_object() ? json.find(key) : json.end();
        return it != json.end() && it->is_number() ? it->get<double>() : 0.0;
    };
    return Price{numero("value"), numero("originalValue")};
}
