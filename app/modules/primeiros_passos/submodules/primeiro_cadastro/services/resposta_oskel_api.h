#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// Fields of the public API's answers read by kind. A field of another kind than expected (or
// a missing required one) fails with ApiException before the caller stores anything.
namespace RespostaOskelApi {

// A text, or none when the field is absent or null.
std::optional<QString> texto(const nlohmann::ordered_json& answer, const char* key);
QString textoObrigatorio(const nlohmann::ordered_json& answer, const char* key);
bool booleanoObrigatorio(const nlohmann::ordered_json& answer, const char* key);
qint64 inteiroObrigatorio(const nlohmann::ordered_json& answer, const char* key);
// An integer or a boolean, or none when the field is absent or null.
std::optional<qint64> inteiro(const nlohmann::ordered_json& answer, const char* key);
std::optional<bool> booleano(const nlohmann::ordered_json& answer, const char* key);

}  // namespace RespostaOskelApi
