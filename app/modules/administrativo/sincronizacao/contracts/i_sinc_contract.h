#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

// The JSON form of one record as the centralised base stores it. A contract is built with a
// record and a device id to be written, or empty to be filled from JSON the cloud returned.
// Keys keep their order: a sale's fingerprint hashes the text of the object.
template <typename T>
class ISincContract {
public:
    virtual ~ISincContract() = default;

    // Requires a record.
    virtual nlohmann::ordered_json toJson() const = 0;
    // Reads the object into a new record held by the contract; throws ContractTypeException
    // when a key holds another JSON type than the contract reads, or a required key is missing.
    virtual ISincContract& fromJson(const nlohmann::ordered_json& json) = 0;

    const std::optional<T>& record() const { return record_; }
    // The record, leaving the contract empty: for one read only to be stored.
    std::optional<T> takeRecord() { return std::exchange(record_, std::nullopt); }
    const QString& idDispositivo() const { return idDispositivo_; }

protected:
    ISincContract() = default;
    ISincContract(std::optional<T> record, QString idDispositivo)
        : record_(std::move(record)), idDispositivo_(std::move(idDispositivo)) {}

    std::optional<T> record_;
    QString idDispositivo_;
};
