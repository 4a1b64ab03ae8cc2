/*
 * Reads optional fields from the marketplace's JSON by key, telling an absent value from one of
 * the wrong type. The typed readers share one lookup and one failure, and convert only after the
 * type check has passed.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/utils/ifood_json.h"

namespace IFoodJson {

namespace {

// Treats a missing key and an explicit null alike, so the readers return nullopt for both.
const json* campo(const json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

}  // namespace

// Always throws; the readers rely on this, as they convert the value right after the call.
void tipoInvalido(const char* key) {
    throw FormatException(QStringLiteral("O iFood enviou o campo \"%1\" num formato inesperado.").arg(QLatin1String(key)));
}

std::optional<QString> texto(const json& object, const char* key) {
    const json* value = campo(object, key);
    if (!value) return std::nullopt;
    if (!value->is_string()) tipoInvalido(key);
    return QString::fromStdString(value->get<std::string>());
}

std::optional<qint64> inteiro(const json& object, const char* key) {
    const json* value = campo(object, key);
    if (!value) return std::nullopt;
    // Strict: 3 passes, but 3.0 is a floating-point number and fails.
    if (!value->is_number_integer()) tipoInvalido(key);
    return value->get<qint64>();
}

std::optional<double> real(const json& object, const char* key) {
    const json* value = campo(object, key);
    if (!value) return std::nullopt;
    // Accepts integers too, so a price sent as 10 reads as 10.0.
    if (!value->is_number()) tipoInvalido(key);
    return value->get<double>();
}

std::optional<bool> booleano(const json& object, const char* key) {
    const json* value = campo(object, key);
    if (!value) return std::nullopt;
    if (!value->is_boolean()) tipoInvalido(key);
    return value->get<bool>();
}

const json& objeto(const json& value, const char* what) {
    if (!value.is_object()) tipoInvalido(what);
    return value;
}

// Nullopt is written as null, while an empty text stays an empty string.
json valor(const std::optional<QString>& value) { return value ? json(value->toStdString()) : json(nullptr); }

}  // namespace IFoodJson
