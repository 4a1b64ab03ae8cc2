/*
 * Converts marketplace order JSON into nested records and back. Reading starts in Order::fromJson
 * and descends through campos.registro and campos.lista, which are given the record type to build:
 * from order to items to options, or from payments to methods to wallet, card and cash. Writing
 * follows the same tree, passing plain fields through emJson and nested ones through
 * registroSePresente or listaSePresente. The records share no state, so each conversion depends
 * only on its input. The functions at the end answer questions about an order already read.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/order/dtos/order.h"

#include "app/modules/integracoes/delivery/submodules/ifood/utils/ifood_json.h"

using ordered_json = nlohmann::ordered_json;

OrderMerchant OrderMerchant::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    // The values fill the struct by position, so they must follow the declaration order in the
    // header. Swapping two of the same type still compiles and silently exchanges the fields; the
    // same holds for the other braced returns here.
    return {campos.texto(j, "id"), campos.texto(j, "name")};
}

ordered_json OrderMerchant::toJson() const {
    using namespace IFoodJson;
    // nlohmann builds an object from a braced list when each element is a pair that starts with a
    // string; otherwise the list becomes an array.
    return {{"id", emJson(id)}, {"name", emJson(name)}};
}

OrderPhone OrderPhone::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    // The expiration stays as the text received; it is not parsed as a date here.
    return {campos.texto(j, "number"), campos.texto(j, "localizer"), campos.texto(j, "localizerExpiration")};
}

ordered_json OrderPhone::toJson() const {
    using namespace IFoodJson;
    return {{"number", emJson(number)}, {"localizer", emJson(localizer)}, {"localizerExpiration", emJson(localizerExpiration)}};
}

OrderCustomer OrderCustomer::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    // Follows the struct and not the written JSON: documentNumber comes before
    // ordersCountOnMerchant here, while toJson writes them the other way round.
    return {campos.texto(j, "id"),         campos.texto(j, "name"), campos.texto(j, "documentNumber"), campos.inteiro(j, "ordersCountOnMerchant"),
            campos.registro<OrderPhone>(j, "phone"), campos.texto(j, "segmentation")};
}

ordered_json OrderCustomer::toJson() const {
    using namespace IFoodJson;
    // Built in steps because ordered_json keeps insertion order: phone, when present, has to land
    // between name and ordersCountOnMerchant.
    ordered_json object{{"id", emJson(id)}, {"name", emJson(name)}};
    registroSePresente(object, "phone", phone);
    object["ordersCountOnMerchant"] = emJson(ordersCountOnMerchant);
    object["documentNumber"] = emJson(documentNumber);
    // An exception among the plain fields: without a value the key is left out and not written as
    // null. A customer with only a name "X" gives id null, name "X", ordersCountOnMerchant null
    // and documentNumber null, with neither phone nor segmentation.
    if (segmentation) object["segmentation"] = emJson(segmentation);
    return object;
}

OrderOptions OrderOptions::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    // The index comes first because the struct declares it first, although toJson writes it after
    // id. The three amounts at the end are all doubles, so a wrong order among unitPrice, addition
    // and price would go unnoticed by the compiler.
    return {campos.inteiro(j, "index"), campos.texto(j, "id"),        campos.texto(j, "name"),     campos.texto(j, "externalCode"),
            campos.inteiro(j, "quantity"), campos.texto(j, "unit"),   campos.real(j, "unitPrice"), campos.real(j, "addition"),
            campos.real(j, "price")};
}

ordered_json OrderOptions::toJson() const {
    using namespace IFoodJson;
    return {{"id", emJson(id)},           {"index", emJson(index)},         {"name", emJson(name)},
            {"externalCode", emJson(externalCode)}, {"quantity", emJson(quantity)}, {"unit", emJson(unit)},
            {"unitPrice", emJson(unitPrice)}, {"addition", emJson(addition)}, {"price", emJson(price)}};
}

OrderItems OrderItems::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    // Fourteen values matched by position, with runs of four texts and four doubles in which a
    // misplaced one still compiles. A new field has to be inserted at the same place here and in
    // the struct.
    return {campos.inteiro(j, "index"),       campos.texto(j, "id"),          campos.texto(j, "name"),      campos.texto(j, "externalCode"),
            campos.texto(j, "ean"),           campos.inteiro(j, "quantity"),  campos.texto(j, "unit"),      campos.real(j, "unitPrice"),
            campos.real(j, "price"),          campos.real(j, "optionsPrice"), campos.real(j, "totalPrice"), campos.texto(j, "observations"),
            campos.texto(j, "imageUrl"),      campos.lista<OrderOptions>(j, "options")};
}

ordered_json OrderItems::toJson() const {
    using namespace IFoodJson;
    ordered_json object{{"id", emJson(id)},
                        {"name", emJson(name)},
                        {"quantity", emJson(quantity)},
                        {"unit", emJson(unit)},
                        {"unitPrice", emJson(unitPrice)},
                        {"price", emJson(price)},
                        {"optionsPrice", emJson(optionsPrice)},
                        {"totalPrice", emJson(totalPrice)},
                        {"externalCode", emJson(externalCode)},
                        {"ean", emJson(ean)},
                        {"index", emJson(index)}};
    // Added after the plain fields so that options, when present, sits between index and
    // observations in the output.
    listaSePresente(object, "options", options);
    object["observations"] = emJson(observations);
    object["imageUrl"] = emJson(imageUrl);
    return object;
}

OrderSponsorshipValues OrderSponsorshipValues::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    return {campos.texto(j, "name"), campos.real(j, "value")};
}

ordered_json OrderSponsorshipValues::toJson() const {
    using namespace IFoodJson;
    return {{"name", emJson(name)}, {"value", emJson(value)}};
}

OrderBenefits OrderBenefits::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    // Unlike the JSON of a sponsorship entry, where name comes first, a benefit starts with its
    // value; the nested list holds the shares as records of their own.
    return {campos.real(j, "value"), campos.texto(j, "target"), campos.texto(j, "targetId"), campos.lista<OrderSponsorshipValues>(j, "sponsorshipValues")};
}

ordered_json OrderBenefits::toJson() const {
    using namespace IFoodJson;
    ordered_json object{{"value", emJson(value)}, {"target", emJson(target)}, {"targetId", emJson(targetId)}};
    listaSePresente(object, "sponsorshipValues", sponsorshipValues);
    return object;
}

OrderAdditionalFees OrderAdditionalFees::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    return {campos.texto(j, "type"), campos.real(j, "value"), campos.texto(j, "description")};
}

// Order::toJson does not write its list of fees, so writing an order does not reach this
// conversion.
ordered_json OrderAdditionalFees::toJson() const {
    using namespace IFoodJson;
    return {{"type", emJson(type)}, {"value", emJson(value)}, {"description", emJson(description)}};
}

OrderTotal OrderTotal::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    // Here benefits and additionalFees are single amounts; the fields of the same names in Order
    // are lists of records. All five values are doubles, so only their position tells them apart.
    return {campos.real(j, "subTotal"), campos.real(j, "deliveryFee"), campos.real(j, "benefits"), campos.real(j, "additionalFees"), campos.real(j, "orderAmount")};
}

ordered_json OrderTotal::toJson() const {
    using namespace IFoodJson;
    return {{"subTotal", emJson(subTotal)},
            {"deliveryFee", emJson(deliveryFee)},
            {"benefits", emJson(benefits)},
            {"additionalFees", emJson(additionalFees)},
            {"orderAmount", emJson(orderAmount)}};
}

OrderWallet OrderWallet::fromJson(const ordered_json& j) { return {IFoodJson::campos.texto(j, "name")}; }
// The double braces matter with a single field: the inner pair is one key and its value, so the
// result is an object. With one pair of braces it would be an array of two elements.
ordered_json OrderWallet::toJson() const { return {{"name", IFoodJson::emJson(name)}}; }
OrderCard OrderCard::fromJson(const ordered_json& j) { return {IFoodJson::campos.texto(j, "brand")}; }
ordered_json OrderCard::toJson() const { return {{"brand", IFoodJson::emJson(brand)}}; }
OrderCash OrderCash::fromJson(const ordered_json& j) { return {IFoodJson::campos.real(j, "changeFor")}; }
ordered_json OrderCash::toJson() const { return {{"changeFor", IFoodJson::emJson(changeFor)}}; }

OrderMethods OrderMethods::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    // The three nested records are read independently, whatever type or method says. One that is
    // absent stays empty, and toJson then leaves its key out.
    return {campos.real(j, "value"),
            campos.texto(j, "currency"),
            campos.texto(j, "type"),
            campos.texto(j, "method"),
            campos.registro<OrderWallet>(j, "wallet"),
            campos.registro<OrderCard>(j, "card"),
            campos.registro<OrderCash>(j, "cash")};
}

ordered_json OrderMethods::toJson() const {
    using namespace IFoodJson;
    ordered_json object{{"value", emJson(value)}, {"currency", emJson(currency)}, {"type", emJson(type)}, {"method", emJson(method)}};
    registroSePresente(object, "wallet", wallet);
    registroSePresente(object, "card", card);
    registroSePresente(object, "cash", cash);
    return object;
}

OrderPayments OrderPayments::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    // Both amounts are doubles side by side, so exchanging them would turn money already paid into
    // money still due without a compile error.
    return {campos.real(j, "prepaid"), campos.real(j, "pending"), campos.lista<OrderMethods>(j, "methods")};
}

ordered_json OrderPayments::toJson() const {
    using namespace IFoodJson;
    ordered_json object{{"prepaid", emJson(prepaid)}, {"pending", emJson(pending)}};
    listaSePresente(object, "methods", methods);
    return object;
}

OrderCoordinates OrderCoordinates::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    // Latitude goes first, as in the struct; the reverse order would compile and move the address
    // elsewhere on the map.
    return {campos.real(j, "latitude"), campos.real(j, "longitude")};
}

ordered_json OrderCoordinates::toJson() const {
    using namespace IFoodJson;
    return {{"latitude", emJson(latitude)}, {"longitude", emJson(longitude)}};
}

OrderDeliveryAddress OrderDeliveryAddress::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    // Ten texts in a row, in the struct's order, which differs from the order toJson writes:
    // streetName is first here, formattedAddress is first there.
    return {campos.texto(j, "streetName"), campos.texto(j, "streetNumber"), campos.texto(j, "formattedAddress"), campos.texto(j, "neighborhood"),
            campos.texto(j, "complement"), campos.texto(j, "reference"),    campos.texto(j, "postalCode"),       campos.texto(j, "city"),
            campos.texto(j, "state"),      campos.texto(j, "country"),      campos.registro<OrderCoordinates>(j, "coordinates")};
}

ordered_json OrderDeliveryAddress::toJson() const {
    using namespace IFoodJson;
    ordered_json object{{"formattedAddress", emJson(formattedAddress)},
                        {"country", emJson(country)},
                        {"state", emJson(state)},
                        {"city", emJson(city)}};
    // The position of this call fixes where the key appears, between city and neighborhood;
    // without coordinates, neighborhood follows city directly.
    registroSePresente(object, "coordinates", coordinates);
    object["neighborhood"] = emJson(neighborhood);
    object["streetName"] = emJson(streetName);
    object["streetNumber"] = emJson(streetNumber);
    object["postalCode"] = emJson(postalCode);
    object["complement"] = emJson(complement);
    object["reference"] = emJson(reference);
    return object;
}

OrderDelivery OrderDelivery::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    return {campos.texto(j, "mode"), campos.texto(j, "deliveredBy"), campos.texto(j, "deliveryDateTime"), campos.texto(j, "observations"),
            campos.registro<OrderDeliveryAddress>(j, "deliveryAddress")};
}

ordered_json OrderDelivery::toJson() const {
    using namespace IFoodJson;
    ordered_json object{{"mode", emJson(mode)},
                        {"deliveredBy", emJson(deliveredBy)},
                        {"deliveryDateTime", emJson(deliveryDateTime)},
                        {"observations", emJson(observations)}};
    registroSePresente(object, "deliveryAddress", deliveryAddress);
    return object;
}

bool OrderDelivery::entregaPropria() const {
    // The first test guards the dereference, so an absent deliveredBy counts as not the shop's own
    // delivery. For example, " merchant " is trimmed and raised to "MERCHANT" and gives true,
    // while an empty text gives false.
    return deliveredBy && deliveredBy->trimmed().toUpper() == QLatin1String("MERCHANT");
}

OrderTakeout OrderTakeout::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    return {campos.texto(j, "mode"), campos.texto(j, "takeoutDateTime"), campos.texto(j, "observations")};
}

ordered_json OrderTakeout::toJson() const {
    using namespace IFoodJson;
    return {{"mode", emJson(mode)}, {"takeoutDateTime", emJson(takeoutDateTime)}, {"observations", emJson(observations)}};
}

OrderIndoor OrderIndoor::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    // The table is kept as text, so a value such as "07" keeps its leading zero.
    return {campos.texto(j, "mode"), campos.texto(j, "table"), campos.texto(j, "deliveryDateTime"), campos.texto(j, "observations")};
}

ordered_json OrderIndoor::toJson() const {
    using namespace IFoodJson;
    return {{"mode", emJson(mode)},
            {"table", emJson(table)},
            {"deliveryDateTime", emJson(deliveryDateTime)},
            {"observations", emJson(observations)}};
}

OrderSchedule OrderSchedule::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    // Start and end are both texts and are not compared, so an interval that ends before it starts
    // is read as it came.
    return {campos.texto(j, "deliveryDateTimeStart"), campos.texto(j, "deliveryDateTimeEnd")};
}

ordered_json OrderSchedule::toJson() const {
    using namespace IFoodJson;
    return {{"deliveryDateTimeStart", emJson(deliveryDateTimeStart)}, {"deliveryDateTimeEnd", emJson(deliveryDateTimeEnd)}};
}

Order Order::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    // The fields are read from the object under "order", while toJson writes them at the top level
    // without that key.
    const ordered_json& order = campos.objeto(j, "order");
    // Filled by name and not by position, so the order of these assignments does not decide which
    // field gets which value. If a read throws, the partly filled record is discarded and the
    // caller receives nothing.
    Order o;
    o.id = campos.texto(order, "id");
    o.displayId = campos.texto(order, "displayId");
    o.orderType = campos.texto(order, "orderType");
    o.orderTiming = campos.texto(order, "orderTiming");
    o.salesChannel = campos.texto(order, "salesChannel");
    o.createdAt = campos.texto(order, "createdAt");
    o.preparationStartDateTime = campos.texto(order, "preparationStartDateTime");
    o.isTest = campos.booleano(order, "isTest");
    o.extraInfo = campos.texto(order, "extraInfo");
    o.merchant = campos.registro<OrderMerchant>(order, "merchant");
    o.customer = campos.registro<OrderCustomer>(order, "customer");
    o.items = campos.lista<OrderItems>(order, "items");
    o.benefits = campos.lista<OrderBenefits>(order, "benefits");
    o.additionalFees = campos.lista<OrderAdditionalFees>(order, "additionalFees");
    o.total = campos.registro<OrderTotal>(order, "total");
    o.payments = campos.registro<OrderPayments>(order, "payments");
    o.delivery = campos.registro<OrderDelivery>(order, "delivery");
    o.takeout = campos.registro<OrderTakeout>(order, "takeout");
    o.indoor = campos.registro<OrderIndoor>(order, "indoor");
    o.schedule = campos.registro<OrderSchedule>(order, "schedule");
    return o;
}

ordered_json Order::toJson() const {
    using namespace IFoodJson;
    // The keys come out in the order they are added, which is neither the struct's order nor the
    // reading order: salesChannel precedes orderTiming, and customer precedes merchant.
    ordered_json object{{"id", emJson(id)},
                        {"displayId", emJson(displayId)},
                        {"orderType", emJson(orderType)},
                        {"salesChannel", emJson(salesChannel)},
                        {"orderTiming", emJson(orderTiming)},
                        {"isTest", emJson(isTest)},
                        {"createdAt", emJson(createdAt)},
                        {"preparationStartDateTime", emJson(preparationStartDateTime)},
                        {"extraInfo", emJson(extraInfo)}};
    registroSePresente(object, "customer", customer);
    registroSePresente(object, "payments", payments);
    registroSePresente(object, "delivery", delivery);
    registroSePresente(object, "schedule", schedule);
    registroSePresente(object, "merchant", merchant);
    listaSePresente(object, "items", items);
    registroSePresente(object, "total", total);
    // The fees list is not added after this one, so an order that had it no longer equals its copy
    // once written and read back. The fee amount inside total is still written.
    listaSePresente(object, "benefits", benefits);
    registroSePresente(object, "takeout", takeout);
    registroSePresente(object, "indoor", indoor);
    return object;
}

bool Order::deliveryBoyOrder() const {
    // Separates a missing list from the search below; an empty list also gives false, because
    // any_of finds nothing in it.
    if (!items) return false;
    return std::any_of(items->begin(), items->end(), [](const OrderItems& item) {
        // One matching item is enough, even among ordinary ones. "Sem Itens Selecionados" matches,
        // but the name is not trimmed, so a trailing space prevents it. An external code that is
        // present but empty still counts as a code and rules the item out.
        return !item.externalCode && item.name && item.name->toLower() == QLatin1String("sem itens selecionados");
    });
}

// Both levels are checked before the dereference, since a customer can be present without a name.
QString Order::descricao() const { return customer && customer->name ? *customer->name : QString(); }

// Counts entries in the list and not units: one item with quantity 3 gives 1. The options inside
// an item are not counted either.
qsizetype Order::qtdItens() const { return items ? items->size() : 0; }
