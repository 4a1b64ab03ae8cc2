#pragma once

#include <QList>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "pkg_utils/exceptions/app_exception.h"

// Reading and writing the marketplace's records, whose fields are all optional: a missing key
// or a null leaves a field absent, a value of another kind than the field's fails the whole
// reading with FormatException (an answer is never half read), and an absent field is written
// as null.
namespace IFoodJson {

using json = nlohmann::ordered_json;

[[noreturn]] void tipoInvalido(const char* key);

std::optional<QString> texto(const json& object, const char* key);
std::optional<qint64> inteiro(const json& object, const char* key);
// A whole number is read as a fractional one.
std::optional<double> real(const json& object, const char* key);
std::optional<bool> booleano(const json& object, const char* key);

// The object itself; FormatException for anything else.
const json& objeto(const json& value, const char* what);

template <typename T>
std::optional<T> registro(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return std::nullopt;
    return T::fromJson(objeto(*found, key));
}

template <typename T>
std::optional<QList<T>> lista(const json& object, const char* key) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) return std::nullopt;
    if (!found->is_array()) tipoInvalido(key);
    QList<T> items;
    for (const json& element : *found) items.append(T::fromJson(objeto(element, key)));
    return items;
}

json valor(const std::optional<QString>& value);
template <typename N>
json valor(const std::optional<N>& value) {
    return value ? json(*value) : json(nullptr);
}

// A nested record or list goes in only when present.
template <typename T>
void registroSePresente(json& object, const char* key, const std::optional<T>& value) {
    if (value) object[key] = value->toJson();
}
template <typename T>
void listaSePresente(json& object, const char* key, const std::optional<QList<T>>& values) {
    if (!values) return;
    json items = json::array();
    for (const T& value : *values) items.push_back(value.toJson());
    object[key] = std::move(items);
}

}  // namespace IFoodJson
