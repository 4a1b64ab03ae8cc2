#pragma once

#include <QString>
#include <QStringList>
#include <QList>
#include <nlohmann/json.hpp>
#include <optional>

// One change of a partial update sent to the cloud: a field of a record gets a new value.
class Operations {
public:
    Operations(QString fieldName, nlohmann::ordered_json value, QString id,
               std::optional<int> position = std::nullopt);

    const QString& fieldName() const { return fieldName_; }
    const nlohmann::ordered_json& value() const { return value_; }
    // The record's identifier: it travels in the document's "Ids", never in the operation.
    const QString& id() const { return id_; }
    std::optional<int> position() const { return position_; }
    void setPosition(std::optional<int> position) { position_ = position; }

    // {"op": "replace", "path": "<position>/<field>", "value": ...}. Throws FormatException
    // when no position was given: a path without it would change the wrong record.
    nlohmann::ordered_json toJson() const;

private:
    QString fieldName_;
    nlohmann::ordered_json value_;
    QString id_;
    std::optional<int> position_;
};

// The body of the cloud's PATCH requests: the records to change and the changes.
class JsonPatchDocument {
public:
    JsonPatchDocument(QStringList ids, QList<Operations> operations);

    const QStringList& ids() const { return ids_; }
    const QList<Operations>& operations() const { return operations_; }
    QList<Operations>& operations() { return operations_; }

    // {"Ids": [...], "JsonPatchDocument": [operation, ...]}
    nlohmann::ordered_json toJson() const;

private:
    QStringList ids_;
    QList<Operations> operations_;
};
