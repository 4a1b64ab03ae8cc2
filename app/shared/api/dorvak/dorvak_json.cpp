#include "app/shared/api/dorvak/dorvak_json.h"

#include <limits>

#include "pkg_utils/validators/limites_de_resposta.h"

namespace DorvakJson {

namespace {

const nlohmann::ordered_json* member(const nlohmann::ordered_json& object, const char* key) {
    if (!object.is_object()) throw TypeException(QString::fromLatin1(key));
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

}  // namespace

std::optional<QString> optionalText(const nlohmann::ordered_json& object, const char* key) {
    const nlohmann::ordered_json* value = member(object, key);
    if (!value) return std::nullopt;
    if (!value->is_string()) throw TypeException(QString::fromLatin1(key));
    return QString::fromStdString(value->get<std::string>());
}

QString requiredText(const nlohmann::ordered_json& object, const char* key) {
    const std::optional<QString> text = optionalText(object, key);
    if (!text) throw TypeException(QString::fromLatin1(key));
    return *text;
}

std::optional<double> optionalDecimal(const nlohmann::ordered_json& object, const char* key) {
    const nlohmann::ordered_json* value = member(object, key);
    if (!value) return std::nullopt;
    if (!value->is_number()) throw TypeException(QString::fromLatin1(key));
    return value->get<double>();
}

std::optional<double> optionalPercent(const nlohmann::ordered_json& object, const char* key) {
    const std::optional<double> value = optionalDecimal(object, key);
    if (value && !LimitesDeResposta::percentual(*value)) throw TypeException(QString::fromLatin1(key));
    return value;
}

std::optional<QString> optionalNcm(const nlohmann::ordered_json& object, const char* key) {
    const std::optional<QString> value = optionalText(object, key);
    if (value && !LimitesDeResposta::ncm(*value)) throw TypeException(QString::fromLatin1(key));
    return value;
}

std::optional<int> optionalInteger(const nlohmann::ordered_json& object, const char* key) {
    const nlohmann::ordered_json* value = member(object, key);
    if (!value) return std::nullopt;
    if (!value->is_number_integer() || *value > std::numeric_limits<int>::max() || *value < std::numeric_limits<int>::min())
        throw TypeException(QString::fromLatin1(key));
    return value->get<int>();
}

QStringList texts(const nlohmann::ordered_json& object, const char* key) {
    const nlohmann::ordered_json* value = member(object, key);
    QStringList list;
    if (!value) return list;
    if (!value->is_array()) throw TypeException(QString::fromLatin1(key));
    for (const nlohmann::ordered_json& item : *value) {
        if (!item.is_string()) throw TypeException(QString::fromLatin1(key));
        list.append(QString::fromStdString(item.get<std::string>()));
    }
    return list;
}

const nlohmann::ordered_json& array(const nlohmann::ordered_json& value) {
    if (!value.is_array()) throw TypeException(QStringLiteral("[]"));
    return value;
}

nlohmann::ordered_json orNull(const std::optional<QString>& text) {
    return text ? nlohmann::ordered_json(text->toStdString()) : nlohmann::ordered_json();
}

nlohmann::ordered_json orNull(const std::optional<double>& number) {
    return number ? nlohmann::ordered_json(*number) : nlohmann::ordered_json();
}

}  // namespace DorvakJson
