/*
 * Turns the merchant answers into typed records and back again, key by key. On the way in,
 * fromJson reads the keys of one object through campos and fills the struct by position; nested
 * records and lists are read in the same step, so a wrong kind deep inside fails the outermost
 * reading. On the way out, plain fields go through emJson and keep their key even without a value,
 * while nested records and optional lists are added afterwards and leave no key when absent. The
 * functions share no state.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/merchant/dtos/merchant_ifood.h"

#include "app/modules/integracoes/delivery/submodules/ifood/utils/ifood_json.h"

MerchantIFood MerchantIFood::fromJson(const nlohmann::ordered_json& j) {
    using namespace IFoodJson;
    // The braces fill the members by position, not by name, so this order has to equal the
    // declaration order in the header. All three are optional texts: swapping two would still
    // compile and put the name in the wrong field.
    return {campos.texto(j, "id"), campos.texto(j, "name"), campos.texto(j, "corporateName")};
}

nlohmann::ordered_json MerchantIFood::toJson() const {
    using namespace IFoodJson;
    // A field without a value is written as null rather than left out. An answer of {"id": "m-2"}
    // therefore comes back with "name" and "corporateName" as null.
    return {{"id", emJson(id)}, {"name", emJson(name)}, {"corporateName", emJson(corporateName)}};
}

MerchantIFoodDetailAddress MerchantIFoodDetailAddress::fromJson(const nlohmann::ordered_json& j) {
    using namespace IFoodJson;
    // The coordinates are read as real numbers, and a whole number is accepted: -23 becomes -23.0
    // and is written back as -23.0. The house number is read as text.
    return {campos.texto(j, "country"), campos.texto(j, "state"), campos.texto(j, "city"), campos.texto(j, "district"), campos.texto(j, "street"),
            campos.texto(j, "number"), campos.texto(j, "postalCode"), campos.real(j, "latitude"), campos.real(j, "longitude")};
}

nlohmann::ordered_json MerchantIFoodDetailAddress::toJson() const {
    using namespace IFoodJson;
    return {{"country", emJson(country)}, {"state", emJson(state)},         {"city", emJson(city)},
            {"district", emJson(district)}, {"street", emJson(street)},     {"number", emJson(number)},
            {"postalCode", emJson(postalCode)}, {"latitude", emJson(latitude)}, {"longitude", emJson(longitude)}};
}

MerchantIFoodDetailOperationSaleChannel MerchantIFoodDetailOperationSaleChannel::fromJson(const nlohmann::ordered_json& j) {
    using namespace IFoodJson;
    return {campos.texto(j, "name"), campos.booleano(j, "enabled")};
}

nlohmann::ordered_json MerchantIFoodDetailOperationSaleChannel::toJson() const {
    using namespace IFoodJson;
    return {{"name", emJson(name)}, {"enabled", emJson(enabled)}};
}

MerchantIFoodDetailOperation MerchantIFoodDetailOperation::fromJson(const nlohmann::ordered_json& j) {
    using namespace IFoodJson;
    // A missing list becomes an empty one here, so code that walks the channels needs no check for
    // presence. The difference between missing and empty is lost from this point on.
    return {campos.texto(j, "name"), campos.lista<MerchantIFoodDetailOperationSaleChannel>(j, "salesChannels").value_or(
                                  QList<MerchantIFoodDetailOperationSaleChannel>())};
}

nlohmann::ordered_json MerchantIFoodDetailOperation::toJson() const {
    using namespace IFoodJson;
    nlohmann::ordered_json object{{"name", emJson(name)}};
    // The helper takes an optional, so the plain list is wrapped in a filled one. It then counts
    // as present even when empty: {"name": "DELIVERY"} is written back with "salesChannels": [].
    listaSePresente(object, "salesChannels", std::optional(salesChannels));
    return object;
}

MerchantIFoodDetail MerchantIFoodDetail::fromJson(const nlohmann::ordered_json& j) {
    using namespace IFoodJson;
    // Values in braces are evaluated from left to right, so the first field of a wrong kind in
    // this order ends the reading. The average ticket must be a whole number: 50 is read, 50.5
    // fails. The creation date stays text and is not parsed, and "test" is text as well, so
    // "false" is read while a JSON false fails.
    return {campos.texto(j, "id"),
            campos.texto(j, "name"),
            campos.texto(j, "corporateName"),
            campos.inteiro(j, "averageTicket"),
            campos.booleano(j, "exclusive"),
            campos.texto(j, "type"),
            campos.texto(j, "status"),
            campos.texto(j, "createdAt"),
            campos.texto(j, "test"),
            campos.registro<MerchantIFoodDetailAddress>(j, "address"),
            campos.lista<MerchantIFoodDetailOperation>(j, "operations")};
}

nlohmann::ordered_json MerchantIFoodDetail::toJson() const {
    using namespace IFoodJson;
    nlohmann::ordered_json object{{"id", emJson(id)},         {"name", emJson(name)},         {"corporateName", emJson(corporateName)},
                {"averageTicket", emJson(averageTicket)}, {"exclusive", emJson(exclusive)}, {"type", emJson(type)},
                {"status", emJson(status)}, {"createdAt", emJson(createdAt)}, {"test", emJson(test)}};
    // Added after the plain fields because ordered_json keeps the order of insertion; moving these
    // calls changes the written text. Without an address the key is missing, not null.
    registroSePresente(object, "address", address);
    listaSePresente(object, "operations", operations);
    return object;
}

MerchantIFoodStatusMessage MerchantIFoodStatusMessage::fromJson(const nlohmann::ordered_json& j) {
    using namespace IFoodJson;
    return {campos.texto(j, "title"), campos.texto(j, "subtitle"), campos.texto(j, "description"), campos.inteiro(j, "priority")};
}

nlohmann::ordered_json MerchantIFoodStatusMessage::toJson() const {
    using namespace IFoodJson;
    return {{"title", emJson(title)}, {"subtitle", emJson(subtitle)}, {"description", emJson(description)}, {"priority", emJson(priority)}};
}

MerchantIFoodStatusValidation MerchantIFoodStatusValidation::fromJson(const nlohmann::ordered_json& j) {
    using namespace IFoodJson;
    // The message is a nested record and may be missing; the validation is then still read, with
    // an empty optional.
    return {campos.texto(j, "id"), campos.texto(j, "code"), campos.texto(j, "state"), campos.registro<MerchantIFoodStatusMessage>(j, "message")};
}

nlohmann::ordered_json MerchantIFoodStatusValidation::toJson() const {
    using namespace IFoodJson;
    nlohmann::ordered_json object{{"id", emJson(id)}, {"code", emJson(code)}, {"state", emJson(state)}};
    registroSePresente(object, "message", message);
    return object;
}

MerchantIFoodStatusReopenable MerchantIFoodStatusReopenable::fromJson(const nlohmann::ordered_json& j) {
    using namespace IFoodJson;
    return {campos.texto(j, "identifier"), campos.texto(j, "type"), campos.booleano(j, "reopenable")};
}

nlohmann::ordered_json MerchantIFoodStatusReopenable::toJson() const {
    using namespace IFoodJson;
    return {{"identifier", emJson(identifier)}, {"type", emJson(type)}, {"reopenable", emJson(reopenable)}};
}

MerchantIFoodStatus MerchantIFoodStatus::fromJson(const nlohmann::ordered_json& j) {
    using namespace IFoodJson;
    // Seven values by position again, with "reopenable" naming a nested record here, whereas
    // inside that record the same key holds a boolean.
    return {campos.texto(j, "operation"),
            campos.texto(j, "salesChannel"),
            campos.booleano(j, "available"),
            campos.texto(j, "state"),
            campos.registro<MerchantIFoodStatusReopenable>(j, "reopenable"),
            campos.lista<MerchantIFoodStatusValidation>(j, "validations"),
            campos.registro<MerchantIFoodStatusMessage>(j, "message")};
}

nlohmann::ordered_json MerchantIFoodStatus::toJson() const {
    using namespace IFoodJson;
    nlohmann::ordered_json object{{"operation", emJson(operation)}, {"salesChannel", emJson(salesChannel)}, {"available", emJson(available)},
                {"state", emJson(state)}};
    // The order record, list, record follows the struct. A status without these parts is written
    // with its four plain keys alone.
    registroSePresente(object, "reopenable", reopenable);
    listaSePresente(object, "validations", validations);
    registroSePresente(object, "message", message);
    return object;
}
