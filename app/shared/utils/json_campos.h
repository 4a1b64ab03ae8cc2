#pragma once

#include <QList>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// Reading and writing an outside service's records whose fields are all optional: a missing key
// or a null leaves a field absent, a value of another kind than the field's fails the whole
// reading with FormatException naming the sender (an answer is never half read), and an absent
// field is written as null.
namespace JsonCampos {

using json = nlohmann::ordered_json;

// The value under `key`, none when the key is missing or null.
const json* campo(const json& object, const char* key);
// A JSON integer that fits in qint64: one past the signed range would wrap into another number.
bool inteiroQueCabe(const json& value);

// The reads whose failure names the sender.
class Leitor {
public:
    // `remetente` opens the failure's text: "O iFood", "O Catálogo Online".
    explicit Leitor(QString remetente) : remetente_(std::move(remetente)) {}

    [[noreturn]] void tipoInvalido(const char* key) const;

    std::optional<QString> texto(const json& object, const char* key) const;
    // Only an integer that fits (inteiroQueCabe).
    std::optional<qint64> inteiro(const json& object, const char* key) const;
    // An amount: integral and fractional literals alike.
    std::optional<double> real(const json& object, const char* key) const;
    std::optional<bool> booleano(const json& object, const char* key) const;
    // The object itself; FormatException for anything else.
    const json& objeto(const json& value, const char* what) const;

    template <typename T>
    std::optional<T> registro(const json& object, const char* key) const {
        const json* value = campo(object, key);
        if (!value) return std::nullopt;
        return T::fromJson(objeto(*value, key));
    }

    template <typename T>
    std::optional<QList<T>> lista(const json& object, const char* key) const {
        const json* value = campo(object, key);
        if (!value) return std::nullopt;
        if (!value->is_array()) tipoInvalido(key);
        QList<T> items;
        items.reserve(static_cast<qsizetype>(value->size()));
        for (const json& element : *value) items.append(T::fromJson(objeto(element, key)));
        return items;
    }

private:
    QString remetente_;
};

json emJson(const std::optional<QString>& value);
template <typename N>
json emJson(const std::optional<N>& value) {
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

}  // namespace JsonCampos
