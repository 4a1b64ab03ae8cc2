#pragma once

#include <QList>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// A marketplace order as the merchant API answers it, read into plain records; the same JSON
// is what an order that failed to become a sale is kept as in the integration error queue.
// Every field is optional and bears its JSON key's name; money and coordinates are reais as
// fractional numbers (an integer reads as one). A value of another kind fails the whole
// reading with FormatException. toJson writes plain fields always (null when absent) and a
// nested record or list only when present; "additionalFees" is read, never written.

#define OSKEL_IFOOD_REGISTRO(Nome)                                   \
    static Nome fromJson(const nlohmann::ordered_json& json);       \
    nlohmann::ordered_json toJson() const;                          \
    bool operator==(const Nome&) const = default;

struct OrderMerchant {
    std::optional<QString> id, name;
    OSKEL_IFOOD_REGISTRO(OrderMerchant)
};

struct OrderPhone {
    std::optional<QString> number, localizer, localizerExpiration;
    OSKEL_IFOOD_REGISTRO(OrderPhone)
};

struct OrderCustomer {
    std::optional<QString> id, name, documentNumber;
    std::optional<qint64> ordersCountOnMerchant;
    std::optional<OrderPhone> phone;
    std::optional<QString> segmentation;
    OSKEL_IFOOD_REGISTRO(OrderCustomer)
};

struct OrderOptions {
    std::optional<qint64> index;
    std::optional<QString> id, name, externalCode;
    std::optional<qint64> quantity;
    std::optional<QString> unit;
    std::optional<double> unitPrice, addition, price;
    OSKEL_IFOOD_REGISTRO(OrderOptions)
};

struct OrderItems {
    std::optional<qint64> index;
    std::optional<QString> id, name, externalCode, ean;
    std::optional<qint64> quantity;
    std::optional<QString> unit;
    std::optional<double> unitPrice, price, optionsPrice, totalPrice;
    std::optional<QString> observations, imageUrl;
    std::optional<QList<OrderOptions>> options;
    OSKEL_IFOOD_REGISTRO(OrderItems)
};

struct OrderSponsorshipValues {
    std::optional<QString> name;
    std::optional<double> value;
    OSKEL_IFOOD_REGISTRO(OrderSponsorshipValues)
};

struct OrderBenefits {
    std::optional<double> value;
    std::optional<QString> target, targetId;
    std::optional<QList<OrderSponsorshipValues>> sponsorshipValues;
    OSKEL_IFOOD_REGISTRO(OrderBenefits)
};

struct OrderAdditionalFees {
    std::optional<QString> type;
    std::optional<double> value;
    std::optional<QString> description;
    OSKEL_IFOOD_REGISTRO(OrderAdditionalFees)
};

struct OrderTotal {
    std::optional<double> subTotal, deliveryFee, benefits, additionalFees, orderAmount;
    OSKEL_IFOOD_REGISTRO(OrderTotal)
};

struct OrderWallet {
    std::optional<QString> name;
    OSKEL_IFOOD_REGISTRO(OrderWallet)
};

struct OrderCard {
    std::optional<QString> brand;
    OSKEL_IFOOD_REGISTRO(OrderCard)
};

struct OrderCash {
    std::optional<double> changeFor;
    OSKEL_IFOOD_REGISTRO(OrderCash)
};

struct OrderMethods {
    std::optional<double> value;
    std::optional<QString> currency, type, method;
    std::optional<OrderWallet> wallet;
    std::optional<OrderCard> card;
    std::optional<OrderCash> cash;
    OSKEL_IFOOD_REGISTRO(OrderMethods)
};

struct OrderPayments {
    std::optional<double> prepaid, pending;
    std::optional<QList<OrderMethods>> methods;
    OSKEL_IFOOD_REGISTRO(OrderPayments)
};

struct OrderCoordinates {
    std::optional<double> latitude, longitude;
    OSKEL_IFOOD_REGISTRO(OrderCoordinates)
};

struct OrderDeliveryAddress {
    std::optional<QString> streetName, streetNumber, formattedAddress, neighborhood, complement, reference, postalCode,
        city, state, country;
    std::optional<OrderCoordinates> coordinates;
    OSKEL_IFOOD_REGISTRO(OrderDeliveryAddress)
};

struct OrderDelivery {
    std::optional<QString> mode, deliveredBy, deliveryDateTime, observations;
    std::optional<OrderDeliveryAddress> deliveryAddress;
    OSKEL_IFOOD_REGISTRO(OrderDelivery)

    // The shop delivers with its own staff ("deliveredBy" is "MERCHANT", trimmed, any case).
    bool entregaPropria() const;
};

struct OrderTakeout {
    std::optional<QString> mode, takeoutDateTime, observations;
    OSKEL_IFOOD_REGISTRO(OrderTakeout)
};

struct OrderIndoor {
    std::optional<QString> mode, table, deliveryDateTime, observations;
    OSKEL_IFOOD_REGISTRO(OrderIndoor)
};

struct OrderSchedule {
    std::optional<QString> deliveryDateTimeStart, deliveryDateTimeEnd;
    OSKEL_IFOOD_REGISTRO(OrderSchedule)
};

struct Order {
    std::optional<QString> id, displayId, orderType, orderTiming, salesChannel, createdAt, preparationStartDateTime;
    std::optional<bool> isTest;
    std::optional<QString> extraInfo;
    std::optional<OrderMerchant> merchant;
    std::optional<OrderCustomer> customer;
    std::optional<QList<OrderItems>> items;
    std::optional<QList<OrderBenefits>> benefits;
    std::optional<QList<OrderAdditionalFees>> additionalFees;
    std::optional<OrderTotal> total;
    std::optional<OrderPayments> payments;
    std::optional<OrderDelivery> delivery;
    std::optional<OrderTakeout> takeout;
    std::optional<OrderIndoor> indoor;
    std::optional<OrderSchedule> schedule;
    OSKEL_IFOOD_REGISTRO(Order)

    // An order of a courier with no goods: an item named "sem itens selecionados" (any case)
    // without an external code.
    bool deliveryBoyOrder() const;
    // The customer's name, empty without one; and the number of items, 0 without a list.
    QString descricao() const;
    qsizetype qtdItens() const;
};

#undef OSKEL_IFOOD_REGISTRO
