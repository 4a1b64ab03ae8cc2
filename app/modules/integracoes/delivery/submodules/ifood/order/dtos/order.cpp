#include "app/modules/integracoes/delivery/submodules/ifood/order/dtos/order.h"

#include "app/modules/integracoes/delivery/submodules/ifood/utils/ifood_json.h"

using ordered_json = nlohmann::ordered_json;

OrderMerchant OrderMerchant::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    return {texto(j, "id"), texto(j, "name")};
}

ordered_json OrderMerchant::toJson() const {
    using namespace IFoodJson;
    return {{"id", valor(id)}, {"name", valor(name)}};
}

OrderPhone OrderPhone::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    return {texto(j, "number"), texto(j, "localizer"), texto(j, "localizerExpiration")};
}

ordered_json OrderPhone::toJson() const {
    using namespace IFoodJson;
    return {{"number", valor(number)}, {"localizer", valor(localizer)}, {"localizerExpiration", valor(localizerExpiration)}};
}

OrderCustomer OrderCustomer::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    return {texto(j, "id"),         texto(j, "name"), texto(j, "documentNumber"), inteiro(j, "ordersCountOnMerchant"),
            registro<OrderPhone>(j, "phone"), texto(j, "segmentation")};
}

ordered_json OrderCustomer::toJson() const {
    using namespace IFoodJson;
    ordered_json object{{"id", valor(id)}, {"name", valor(name)}};
    registroSePresente(object, "phone", phone);
    object["ordersCountOnMerchant"] = valor(ordersCountOnMerchant);
    object["documentNumber"] = valor(documentNumber);
    if (segmentation) object["segmentation"] = valor(segmentation);
    return object;
}

OrderOptions OrderOptions::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    return {inteiro(j, "index"), texto(j, "id"),        texto(j, "name"),     texto(j, "externalCode"),
            inteiro(j, "quantity"), texto(j, "unit"),   real(j, "unitPrice"), real(j, "addition"),
            real(j, "price")};
}

ordered_json OrderOptions::toJson() const {
    using namespace IFoodJson;
    return {{"id", valor(id)},           {"index", valor(index)},         {"name", valor(name)},
            {"externalCode", valor(externalCode)}, {"quantity", valor(quantity)}, {"unit", valor(unit)},
            {"unitPrice", valor(unitPrice)}, {"addition", valor(addition)}, {"price", valor(price)}};
}

OrderItems OrderItems::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    return {inteiro(j, "index"),       texto(j, "id"),          texto(j, "name"),      texto(j, "externalCode"),
            texto(j, "ean"),           inteiro(j, "quantity"),  texto(j, "unit"),      real(j, "unitPrice"),
            real(j, "price"),          real(j, "optionsPrice"), real(j, "totalPrice"), texto(j, "observations"),
            texto(j, "imageUrl"),      lista<OrderOptions>(j, "options")};
}

ordered_json OrderItems::toJson() const {
    using namespace IFoodJson;
    ordered_json object{{"id", valor(id)},
                        {"name", valor(name)},
                        {"quantity", valor(quantity)},
                        {"unit", valor(unit)},
                        {"unitPrice", valor(unitPrice)},
                        {"price", valor(price)},
                        {"optionsPrice", valor(optionsPrice)},
                        {"totalPrice", valor(totalPrice)},
                        {"externalCode", valor(externalCode)},
                        {"ean", valor(ean)},
                        {"index", valor(index)}};
    listaSePresente(object, "options", options);
    object["observations"] = valor(observations);
    object["imageUrl"] = valor(imageUrl);
    return object;
}

OrderSponsorshipValues OrderSponsorshipValues::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    return {texto(j, "name"), real(j, "value")};
}

ordered_json OrderSponsorshipValues::toJson() const {
    using namespace IFoodJson;
    return {{"name", valor(name)}, {"value", valor(value)}};
}

OrderBenefits OrderBenefits::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    return {real(j, "value"), texto(j, "target"), texto(j, "targetId"), lista<OrderSponsorshipValues>(j, "sponsorshipValues")};
}

ordered_json OrderBenefits::toJson() const {
    using namespace IFoodJson;
    ordered_json object{{"value", valor(value)}, {"target", valor(target)}, {"targetId", valor(targetId)}};
    listaSePresente(object, "sponsorshipValues", sponsorshipValues);
    return object;
}

OrderAdditionalFees OrderAdditionalFees::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    return {texto(j, "type"), real(j, "value"), texto(j, "description")};
}

ordered_json OrderAdditionalFees::toJson() const {
    using namespace IFoodJson;
    return {{"type", valor(type)}, {"value", valor(value)}, {"description", valor(description)}};
}

OrderTotal OrderTotal::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    return {real(j, "subTotal"), real(j, "deliveryFee"), real(j, "benefits"), real(j, "additionalFees"), real(j, "orderAmount")};
}

ordered_json OrderTotal::toJson() const {
    using namespace IFoodJson;
    return {{"subTotal", valor(subTotal)},
            {"deliveryFee", valor(deliveryFee)},
            {"benefits", valor(benefits)},
            {"additionalFees", valor(additionalFees)},
            {"orderAmount", valor(orderAmount)}};
}

OrderWallet OrderWallet::fromJson(const ordered_json& j) { return {IFoodJson::texto(j, "name")}; }
ordered_json OrderWallet::toJson() const { return {{"name", IFoodJson::valor(name)}}; }
OrderCard OrderCard::fromJson(const ordered_json& j) { return {IFoodJson::texto(j, "brand")}; }
ordered_json OrderCard::toJson() const { return {{"brand", IFoodJson::valor(brand)}}; }
OrderCash OrderCash::fromJson(const ordered_json& j) { return {IFoodJson::real(j, "changeFor")}; }
ordered_json OrderCash::toJson() const { return {{"changeFor", IFoodJson::valor(changeFor)}}; }

OrderMethods OrderMethods::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    return {real(j, "value"),
            texto(j, "currency"),
            texto(j, "type"),
            texto(j, "method"),
            registro<OrderWallet>(j, "wallet"),
            registro<OrderCard>(j, "card"),
            registro<OrderCash>(j, "cash")};
}

ordered_json OrderMethods::toJson() const {
    using namespace IFoodJson;
    ordered_json object{{"value", valor(value)}, {"currency", valor(currency)}, {"type", valor(type)}, {"method", valor(method)}};
    registroSePresente(object, "wallet", wallet);
    registroSePresente(object, "card", card);
    registroSePresente(object, "cash", cash);
    return object;
}

OrderPayments OrderPayments::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    return {real(j, "prepaid"), real(j, "pending"), lista<OrderMethods>(j, "methods")};
}

ordered_json OrderPayments::toJson() const {
    using namespace IFoodJson;
    ordered_json object{{"prepaid", valor(prepaid)}, {"pending", valor(pending)}};
    listaSePresente(object, "methods", methods);
    return object;
}

OrderCoordinates OrderCoordinates::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    return {real(j, "latitude"), real(j, "longitude")};
}

ordered_json OrderCoordinates::toJson() const {
    using namespace IFoodJson;
    return {{"latitude", valor(latitude)}, {"longitude", valor(longitude)}};
}

OrderDeliveryAddress OrderDeliveryAddress::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    return {texto(j, "streetName"), texto(j, "streetNumber"), texto(j, "formattedAddress"), texto(j, "neighborhood"),
            texto(j, "complement"), texto(j, "reference"),    texto(j, "postalCode"),       texto(j, "city"),
            texto(j, "state"),      texto(j, "country"),      registro<OrderCoordinates>(j, "coordinates")};
}

ordered_json OrderDeliveryAddress::toJson() const {
    using namespace IFoodJson;
    ordered_json object{{"formattedAddress", valor(formattedAddress)},
                        {"country", valor(country)},
                        {"state", valor(state)},
                        {"city", valor(city)}};
    registroSePresente(object, "coordinates", coordinates);
    object["neighborhood"] = valor(neighborhood);
    object["streetName"] = valor(streetName);
    object["streetNumber"] = valor(streetNumber);
    object["postalCode"] = valor(postalCode);
    object["complement"] = valor(complement);
    object["reference"] = valor(reference);
    return object;
}

OrderDelivery OrderDelivery::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    return {texto(j, "mode"), texto(j, "deliveredBy"), texto(j, "deliveryDateTime"), texto(j, "observations"),
            registro<OrderDeliveryAddress>(j, "deliveryAddress")};
}

ordered_json OrderDelivery::toJson() const {
    using namespace IFoodJson;
    ordered_json object{{"mode", valor(mode)},
                        {"deliveredBy", valor(deliveredBy)},
                        {"deliveryDateTime", valor(deliveryDateTime)},
                        {"observations", valor(observations)}};
    registroSePresente(object, "deliveryAddress", deliveryAddress);
    return object;
}

bool OrderDelivery::entregaPropria() const {
    return deliveredBy && deliveredBy->trimmed().toUpper() == QLatin1String("MERCHANT");
}

OrderTakeout OrderTakeout::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    return {texto(j, "mode"), texto(j, "takeoutDateTime"), texto(j, "observations")};
}

ordered_json OrderTakeout::toJson() const {
    using namespace IFoodJson;
    return {{"mode", valor(mode)}, {"takeoutDateTime", valor(takeoutDateTime)}, {"observations", valor(observations)}};
}

OrderIndoor OrderIndoor::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    return {texto(j, "mode"), texto(j, "table"), texto(j, "deliveryDateTime"), texto(j, "observations")};
}

ordered_json OrderIndoor::toJson() const {
    using namespace IFoodJson;
    return {{"mode", valor(mode)},
            {"table", valor(table)},
            {"deliveryDateTime", valor(deliveryDateTime)},
            {"observations", valor(observations)}};
}

OrderSchedule OrderSchedule::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    return {texto(j, "deliveryDateTimeStart"), texto(j, "deliveryDateTimeEnd")};
}

ordered_json OrderSchedule::toJson() const {
    using namespace IFoodJson;
    return {{"deliveryDateTimeStart", valor(deliveryDateTimeStart)}, {"deliveryDateTimeEnd", valor(deliveryDateTimeEnd)}};
}

Order Order::fromJson(const ordered_json& j) {
    using namespace IFoodJson;
    const ordered_json& order = objeto(j, "order");
    Order o;
    o.id = texto(order, "id");
    o.displayId = texto(order, "displayId");
    o.orderType = texto(order, "orderType");
    o.orderTiming = texto(order, "orderTiming");
    o.salesChannel = texto(order, "salesChannel");
    o.createdAt = texto(order, "createdAt");
    o.preparationStartDateTime = texto(order, "preparationStartDateTime");
    o.isTest = booleano(order, "isTest");
    o.extraInfo = texto(order, "extraInfo");
    o.merchant = registro<OrderMerchant>(order, "merchant");
    o.customer = registro<OrderCustomer>(order, "customer");
    o.items = lista<OrderItems>(order, "items");
    o.benefits = lista<OrderBenefits>(order, "benefits");
    o.additionalFees = lista<OrderAdditionalFees>(order, "additionalFees");
    o.total = registro<OrderTotal>(order, "total");
    o.payments = registro<OrderPayments>(order, "payments");
    o.delivery = registro<OrderDelivery>(order, "delivery");
    o.takeout = registro<OrderTakeout>(order, "takeout");
    o.indoor = registro<OrderIndoor>(order, "indoor");
    o.schedule = registro<OrderSchedule>(order, "schedule");
    return o;
}

ordered_json Order::toJson() const {
    using namespace IFoodJson;
    ordered_json object{{"id", valor(id)},
                        {"displayId", valor(displayId)},
                        {"orderType", valor(orderType)},
                        {"salesChannel", valor(salesChannel)},
                        {"orderTiming", valor(orderTiming)},
                        {"isTest", valor(isTest)},
                        {"createdAt", valor(createdAt)},
                        {"preparationStartDateTime", valor(preparationStartDateTime)},
                        {"extraInfo", valor(extraInfo)}};
    registroSePresente(object, "customer", customer);
    registroSePresente(object, "payments", payments);
    registroSePresente(object, "delivery", delivery);
    registroSePresente(object, "schedule", schedule);
    registroSePresente(object, "merchant", merchant);
    listaSePresente(object, "items", items);
    registroSePresente(object, "total", total);
    listaSePresente(object, "benefits", benefits);
    registroSePresente(object, "takeout", takeout);
    registroSePresente(object, "indoor", indoor);
    return object;
}

bool Order::deliveryBoyOrder() const {
    if (!items) return false;
    return std::any_of(items->begin(), items->end(), [](const OrderItems& item) {
        return !item.externalCode && item.name && item.name->toLower() == QLatin1String("sem itens selecionados");
    });
}

QString Order::descricao() const { return customer && customer->name ? *customer->name : QString(); }

qsizetype Order::qtdItens() const { return items ? items->size() : 0; }
