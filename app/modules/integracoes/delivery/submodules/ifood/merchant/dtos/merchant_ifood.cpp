#include "app/modules/integracoes/delivery/submodules/ifood/merchant/dtos/merchant_ifood.h"

#include "app/modules/integracoes/delivery/submodules/ifood/utils/ifood_json.h"

MerchantIFood MerchantIFood::fromJson(const nlohmann::ordered_json& j) {
    using namespace IFoodJson;
    return {texto(j, "id"), texto(j, "name"), texto(j, "corporateName")};
}

nlohmann::ordered_json MerchantIFood::toJson() const {
    using namespace IFoodJson;
    return {{"id", valor(id)}, {"name", valor(name)}, {"corporateName", valor(corporateName)}};
}

MerchantIFoodDetailAddress MerchantIFoodDetailAddress::fromJson(const nlohmann::ordered_json& j) {
    using namespace IFoodJson;
    return {texto(j, "country"), texto(j, "state"), texto(j, "city"), texto(j, "district"), texto(j, "street"),
            texto(j, "number"), texto(j, "postalCode"), real(j, "latitude"), real(j, "longitude")};
}

nlohmann::ordered_json MerchantIFoodDetailAddress::toJson() const {
    using namespace IFoodJson;
    return {{"country", valor(country)}, {"state", valor(state)},         {"city", valor(city)},
            {"district", valor(district)}, {"street", valor(street)},     {"number", valor(number)},
            {"postalCode", valor(postalCode)}, {"latitude", valor(latitude)}, {"longitude", valor(longitude)}};
}

MerchantIFoodDetailOperationSaleChannel MerchantIFoodDetailOperationSaleChannel::fromJson(const nlohmann::ordered_json& j) {
    using namespace IFoodJson;
    return {texto(j, "name"), booleano(j, "enabled")};
}

nlohmann::ordered_json MerchantIFoodDetailOperationSaleChannel::toJson() const {
    using namespace IFoodJson;
    return {{"name", valor(name)}, {"enabled", valor(enabled)}};
}

MerchantIFoodDetailOperation MerchantIFoodDetailOperation::fromJson(const nlohmann::ordered_json& j) {
    using namespace IFoodJson;
    return {texto(j, "name"), lista<MerchantIFoodDetailOperationSaleChannel>(j, "salesChannels").value_or(
                                  QList<MerchantIFoodDetailOperationSaleChannel>())};
}

nlohmann::ordered_json MerchantIFoodDetailOperation::toJson() const {
    using namespace IFoodJson;
    nlohmann::ordered_json object{{"name", valor(name)}};
    listaSePresente(object, "salesChannels", std::optional(salesChannels));
    return object;
}

MerchantIFoodDetail MerchantIFoodDetail::fromJson(const nlohmann::ordered_json& j) {
    using namespace IFoodJson;
    return {texto(j, "id"),
            texto(j, "name"),
            texto(j, "corporateName"),
            inteiro(j, "averageTicket"),
            booleano(j, "exclusive"),
            texto(j, "type"),
            texto(j, "status"),
            texto(j, "createdAt"),
            texto(j, "test"),
            registro<MerchantIFoodDetailAddress>(j, "address"),
            lista<MerchantIFoodDetailOperation>(j, "operations")};
}

nlohmann::ordered_json MerchantIFoodDetail::toJson() const {
    using namespace IFoodJson;
    nlohmann::ordered_json object{{"id", valor(id)},         {"name", valor(name)},         {"corporateName", valor(corporateName)},
                {"averageTicket", valor(averageTicket)}, {"exclusive", valor(exclusive)}, {"type", valor(type)},
                {"status", valor(status)}, {"createdAt", valor(createdAt)}, {"test", valor(test)}};
    registroSePresente(object, "address", address);
    listaSePresente(object, "operations", operations);
    return object;
}

MerchantIFoodStatusMessage MerchantIFoodStatusMessage::fromJson(const nlohmann::ordered_json& j) {
    using namespace IFoodJson;
    return {texto(j, "title"), texto(j, "subtitle"), texto(j, "description"), inteiro(j, "priority")};
}

nlohmann::ordered_json MerchantIFoodStatusMessage::toJson() const {
    using namespace IFoodJson;
    return {{"title", valor(title)}, {"subtitle", valor(subtitle)}, {"description", valor(description)}, {"priority", valor(priority)}};
}

MerchantIFoodStatusValidation MerchantIFoodStatusValidation::fromJson(const nlohmann::ordered_json& j) {
    using namespace IFoodJson;
    return {texto(j, "id"), texto(j, "code"), texto(j, "state"), registro<MerchantIFoodStatusMessage>(j, "message")};
}

nlohmann::ordered_json MerchantIFoodStatusValidation::toJson() const {
    using namespace IFoodJson;
    nlohmann::ordered_json object{{"id", valor(id)}, {"code", valor(code)}, {"state", valor(state)}};
    registroSePresente(object, "message", message);
    return object;
}

MerchantIFoodStatusReopenable MerchantIFoodStatusReopenable::fromJson(const nlohmann::ordered_json& j) {
    using namespace IFoodJson;
    return {texto(j, "identifier"), texto(j, "type"), booleano(j, "reopenable")};
}

nlohmann::ordered_json MerchantIFoodStatusReopenable::toJson() const {
    using namespace IFoodJson;
    return {{"identifier", valor(identifier)}, {"type", valor(type)}, {"reopenable", valor(reopenable)}};
}

MerchantIFoodStatus MerchantIFoodStatus::fromJson(const nlohmann::ordered_json& j) {
    using namespace IFoodJson;
    return {texto(j, "operation"),
            texto(j, "salesChannel"),
            booleano(j, "available"),
            texto(j, "state"),
            registro<MerchantIFoodStatusReopenable>(j, "reopenable"),
            lista<MerchantIFoodStatusValidation>(j, "validations"),
            registro<MerchantIFoodStatusMessage>(j, "message")};
}

nlohmann::ordered_json MerchantIFoodStatus::toJson() const {
    using namespace IFoodJson;
    nlohmann::ordered_json object{{"operation", valor(operation)}, {"salesChannel", valor(salesChannel)}, {"available", valor(available)},
                {"state", valor(state)}};
    registroSePresente(object, "reopenable", reopenable);
    listaSePresente(object, "validations", validations);
    registroSePresente(object, "message", message);
    return object;
}
