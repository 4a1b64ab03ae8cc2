/*
 * Turns field changes into the JSON body of a partial update. The document converts its operations
 * in list order, so a single one without a position makes the whole conversion throw.
 */
#include "app/shared/classes/json_patch_document.h"

#include "pkg_utils/exceptions/app_exception.h"

Operations::Operations(QString fieldName, nlohmann::ordered_json value, QString id, std::optional<int> position)
    : fieldName_(std::move(fieldName)), value_(std::move(value)), id_(std::move(id)), position_(position) {}

nlohmann::ordered_json Operations::toJson() const {
    // The test is for an absent position, not for zero: 0 is valid and gives "0/Versao".
    if (!position_)
        throw FormatException(QStringLiteral("Operação de atualização parcial sem posição: ") + fieldName_);
    // ordered_json writes keys in the order they are assigned, so moving these lines changes the
    // text sent.
    nlohmann::ordered_json out;
    out["op"] = "replace";
    out["path"] = (QString::number(*position_) + QLatin1Char('/') + fieldName_).toStdString();
    out["value"] = value_;
    return out;
}

JsonPatchDocument::JsonPatchDocument(QStringList ids, QList<Operations> operations)
    : ids_(std::move(ids)), operations_(std::move(operations)) {}

nlohmann::ordered_json JsonPatchDocument::toJson() const {
    nlohmann::ordered_json ids = nlohmann::ordered_json::array();
    for (const QString& id : ids_) ids.push_back(id.toStdString());
    nlohmann::ordered_json operations = nlohmann::ordered_json::array();
    for (const Operations& operation : operations_) operations.push_back(operation.toJson());
    nlohmann::ordered_json out;
    out["Ids"] = std::move(ids);
    out["JsonPatchDocument"] = std::move(operations);
    return out;
}
