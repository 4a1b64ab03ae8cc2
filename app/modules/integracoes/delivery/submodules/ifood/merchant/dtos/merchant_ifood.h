/*
 * Plain value types for the merchant answers, each with a fromJson that builds it and a toJson
 * that writes it. They nest in two trees: a detail holds an address and operations, which hold
 * their sales channels, and a status holds validations, a reopening record and messages. The order
 * of the members is part of the contract, since fromJson fills the structs by position; a member
 * added or moved here must be added or moved there too.
 */
#pragma once

#include <QList>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// The merchant API's records of the shop's restaurants at the marketplace. Every field is
// optional and bears its JSON key's name; toJson writes the keys in the order below.

struct MerchantIFood {
    std::optional<QString> id, name, corporateName;

    static MerchantIFood fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;
};

struct MerchantIFoodDetailAddress {
    std::optional<QString> country, state, city, district, street, number, postalCode;
    // Real numbers, also when the answer gives a whole one.
    std::optional<double> latitude, longitude;

    static MerchantIFoodDetailAddress fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;
};

struct MerchantIFoodDetailOperationSaleChannel {
    std::optional<QString> name;
    std::optional<bool> enabled;

    static MerchantIFoodDetailOperationSaleChannel fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;
};

struct MerchantIFoodDetailOperation {
    std::optional<QString> name;
    // Empty when the answer has none, and always written.
    QList<MerchantIFoodDetailOperationSaleChannel> salesChannels;

    static MerchantIFoodDetailOperation fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;
};

struct MerchantIFoodDetail {
    std::optional<QString> id, name, corporateName;
    // Whole numbers only; an answer with a fraction fails the reading.
    std::optional<qint64> averageTicket;
    std::optional<bool> exclusive;
    // Kept as the texts of the answer: the date is not parsed, and "test" holds a word such as
    // "false", not a boolean. Testing whether it has a value does not tell whether it is true.
    std::optional<QString> type, status, createdAt, test;
    std::optional<MerchantIFoodDetailAddress> address;
    // Unlike the channels of an operation, a missing list stays distinct from an empty one here.
    std::optional<QList<MerchantIFoodDetailOperation>> operations;

    static MerchantIFoodDetail fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;
};

// Used at two levels: for the status as a whole and for a single validation within it.
struct MerchantIFoodStatusMessage {
    std::optional<QString> title, subtitle, description;
    std::optional<qint64> priority;

    static MerchantIFoodStatusMessage fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;
};

struct MerchantIFoodStatusValidation {
    std::optional<QString> id, code, state;
    std::optional<MerchantIFoodStatusMessage> message;

    static MerchantIFoodStatusValidation fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;
};

struct MerchantIFoodStatusReopenable {
    std::optional<QString> identifier, type;
    std::optional<bool> reopenable;

    static MerchantIFoodStatusReopenable fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;
};

struct MerchantIFoodStatus {
    std::optional<QString> operation, salesChannel;
    // Three states: true, false and not told. A reader has to decide what the missing value means.
    std::optional<bool> available;
    std::optional<QString> state;
    std::optional<MerchantIFoodStatusReopenable> reopenable;
    std::optional<QList<MerchantIFoodStatusValidation>> validations;
    std::optional<MerchantIFoodStatusMessage> message;

    static MerchantIFoodStatus fromJson(const nlohmann::ordered_json& json);
    nlohmann::ordered_json toJson() const;
};
