#include "app/modules/primeiros_passos/submodules/primeiro_cadastro/services/resposta_oskel_api.h"

#include "app/shared/api/api_exception.h"

namespace RespostaOskelApi {

namespace {

[[noreturn]] void invalido(const char* key) {
    throw ApiException(QStringLiteral("Resposta inválida do servidor: o campo \"%1\" não veio como esperado.")
                           .arg(QString::fromUtf8(key)));
}

const nlohmann::ordered_json* campo(const nlohmann::ordered_json& answer, const char* key) {
    if (!answer.is_object()) invalido(key);
    const auto found = answer.find(key);
    if (found == answer.end() || found->is_null()) return nullptr;
    return &*found;
}

}  // namespace

std::optional<QString> texto(const nlohmann::ordered_json& answer, const char* key) {
    const nlohmann::ordered_json* value = campo(answer, key);
    if (!value) return std::nullopt;
    if (!value->is_string()) invalido(key);
    return QString::fromStdString(value->get<std::string>());
}

QString textoObrigatorio(const nlohmann::ordered_json& answer, const char* key) {
    const std::optional<QString> value = texto(answer, key);
    if (!value) invalido(key);
    return *value;
}

std::optional<bool> booleano(const nlohmann::ordered_json& answer, const char* key) {
    const nlohmann::ordered_json* value = campo(answer, key);
    if (!value) return std::nullopt;
    if (!value->is_boolean()) invalido(key);
    return value->get<bool>();
}

bool booleanoObrigatorio(const nlohmann::ordered_json& answer, const char* key) {
    const std::optional<bool> value = booleano(answer, key);
    if (!value) invalido(key);
    return *value;
}

std::optional<qint64> inteiro(const nlohmann::ordered_json& answer, const char* key) {
    const nlohmann::ordered_json* value = campo(answer, key);
    if (!value) return std::nullopt;
    if (!value->is_number_integer()) invalido(key);
    return value->get<qint64>();
}

qint64 inteiroObrigatorio(const nlohmann::ordered_json& answer, const char* key) {
    const std::optional<qint64> value = inteiro(answer, key);
    if (!value) invalido(key);
    return *value;
}

}  // namespace RespostaOskelApi
