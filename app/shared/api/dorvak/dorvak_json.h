#pragma once

#include <QString>
#include <QStringList>
#include <nlohmann/json.hpp>
#include <optional>

#include "pkg_utils/exceptions/app_exception.h"

// Reading the tax-data service's JSON: a key of another type than expected, or a required one
// missing, fails the whole answer with one message (the key for the log).
namespace DorvakJson {

class TypeException : public AppException {
public:
    explicit TypeException(const QString& key)
        : AppException(QStringLiteral("A resposta do serviço fiscal veio em formato inesperado.")), key_(key) {}
    QString logText() const override { return text() + QStringLiteral(" Chave \"") + key_ + QStringLiteral("\"."); }

private:
    QString key_;
};

// The text under `key`; none when absent or null.
std::optional<QString> optionalText(const nlohmann::ordered_json& object, const char* key);
QString requiredText(const nlohmann::ordered_json& object, const char* key);
std::optional<double> optionalDecimal(const nlohmann::ordered_json& object, const char* key);
// As optionalDecimal, within 0 to 100 (a rate or a reduction); outside them fails as another type.
std::optional<double> optionalPercent(const nlohmann::ordered_json& object, const char* key);
// As optionalText, eight digits (an NCM code); any other text fails as another type.
std::optional<QString> optionalNcm(const nlohmann::ordered_json& object, const char* key);
std::optional<int> optionalInteger(const nlohmann::ordered_json& object, const char* key);
// An absent or null list reads as empty.
QStringList texts(const nlohmann::ordered_json& object, const char* key);
// The array the answer must be.
const nlohmann::ordered_json& array(const nlohmann::ordered_json& value);

nlohmann::ordered_json orNull(const std::optional<QString>& text);
nlohmann::ordered_json orNull(const std::optional<double>& number);

}  // namespace DorvakJson
