#include "app/shared/api/base_centralizada_api.h"

#include <QMutex>
#include <atomic>
#include <functional>

#include "app/shared/utils/encrypt.h"
#include "app/shared/api/token_renewal.h"
#include "app/shared/dtos/i_base_centralizada.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/deployment_settings.h"

namespace base_centralizada_api {
namespace {

using Json = nlohmann::ordered_json;

QMutex stateMutex;
BaseCentralizadaApi::Estado currentEstado;
// The cycle lifted read-only mode and the shell has not yet published a writable state.
bool liberadoPeloCiclo = false;
TokenRenewal::HeldToken currentToken;
std::atomic<int> timeoutMs{Api::kDefaultTimeoutMs};

BaseCentralizadaApi::Estado estado() {
    QMutexLocker lock(&stateMutex);
    return currentEstado;
}

QString cloudUrl() { return DeploymentSettings::keptText(BaseCentralizadaApi::kBaseUrlSetting); }

// The client of one call, with the token held when it starts.
Api apiFor(const QString& baseAddress) {
    Api api;
    api.baseAddress = baseAddress;
    api.version = 1;
    api.keyHeaderName = QStringLiteral("Chave");
    api.keyValue = DeploymentSettings::keptText(BaseCentralizadaApi::kKeySetting);
    api.bearerToken = BaseCentralizadaApi::bearerToken();
    api.timeoutMs = timeoutMs;
    return api;
}

Api localServerApi() {
    Api api = apiFor(BaseCentralizadaApi::urlRedeLocal());
    api.connectTimeoutMs = BaseCentralizadaApi::kTimeoutConexaoServidorLocalMs;
    return api;
}

// The local server while it answers; the cloud otherwise, and always for a cloud company.
Api api() {
    const BaseCentralizadaApi::Estado device = estado();
    return device.redeLocal && !device.modoNuvemReadOnly ? localServerApi() : apiFor(cloudUrl());
}

void checkWritable() { BaseCentralizadaApi::verificarModoSomenteLeitura(estado().modoNuvemReadOnly); }

// Runs `call` (which makes its own read-only check) again with a new token while it is refused.
Json renewing(int tentativas, const std::function<Json()>& call) {
    return TokenRenewal::renewing(tentativas, call, [] { BaseCentralizadaApi::gerarToken(); });
}

}  // namespace
}  // namespace base_centralizada_api

namespace BaseCentralizadaApi {

namespace s = base_centralizada_api;

void setEstado(const Estado& estado) {
    QMutexLocker lock(&s::stateMutex);
    s::currentEstado = estado;
    if (!s::liberadoPeloCiclo) return;
    if (estado.modoNuvemReadOnly)
        s::currentEstado.modoNuvemReadOnly = false;
    else
        s::liberadoPeloCiclo = false;
}

void liberarModoSomenteLeitura() {
    QMutexLocker lock(&s::stateMutex);
    s::currentEstado.modoNuvemReadOnly = false;
    s::liberadoPeloCiclo = true;
}

void setBearerToken(const std::optional<QString>& token) { s::currentToken.set(token); }

void setTimeoutMs(int ms) { s::timeoutMs = ms; }

std::optional<QString> bearerToken() { return s::currentToken.get(); }

void verificarModoSomenteLeitura(bool modoNuvemReadOnly) {
    if (modoNuvemReadOnly) throw AppException(kMensagemSomenteLeitura);
}

QString urlRedeLocal() {
    const QString ip = s::estado().ipServidorLocal;
    const int porta = qEnvironmentVariableIsEmpty(kPortaServidorLocalSetting)
                          ? kPortaServidorLocal
                          : qEnvironmentVariableIntValue(kPortaServidorLocalSetting);
    return QStringLiteral("http://%1:%2/api/").arg(ip.isEmpty() ? QStringLiteral("localhost") : ip).arg(porta);
}

QString baseUrlNuvem() {
    const QString cloud = s::cloudUrl();
    return cloud + (cloud.endsWith(QLatin1Char('/')) ? QStringLiteral("v1") : QStringLiteral("/v1"));
}

nlohmann::ordered_json get(const QString& path, int tentativasAutenticacao) {
    return s::renewing(tentativasAutenticacao, [&] { return s::api().get(path); });
}

nlohmann::ordered_json getAll(const QString& path, const Api::QueryParameters& queryParameters,
                              int tentativasAutenticacao) {
    return s::renewing(tentativasAutenticacao, [&] { return s::api().getAll(path, queryParameters); });
}

nlohmann::ordered_json post(const QString& path, const std::optional<nlohmann::ordered_json>& data,
                            bool ignorarCheckReadOnly, int tentativasAutenticacao) {
    const auto call = [&] {
        if (!ignorarCheckReadOnly) s::checkWritable();
        return s::api().post(path, data);
    };
    // The token request's own refusal is the answer: asking for another would only repeat it.
    if (path == QLatin1String(kCaminhoAutenticacao)) return call();
    return s::renewing(tentativasAutenticacao, call);
}

void postRepetivel(const QString& path, const nlohmann::ordered_json& data, int tentativasAutenticacao) {
    s::renewing(tentativasAutenticacao, [&] {
        s::checkWritable();
        Api::Options options;
        options.safeToRepeat = true;
        s::api().postWithoutAnswer(path, data, options);
        return s::Json();
    });
}

nlohmann::ordered_json postAll(const QString& path, const nlohmann::ordered_json& list, int tentativasAutenticacao) {
    return s::renewing(tentativasAutenticacao, [&] {
        s::checkWritable();
        return s::api().postAll(path, list);
    });
}

nlohmann::ordered_json put(const QString& path, const nlohmann::ordered_json& data, int tentativasAutenticacao) {
    return s::renewing(tentativasAutenticacao, [&] {
        s::checkWritable();
        return s::api().put(path, data);
    });
}

nlohmann::ordered_json patch(const QString& path, const nlohmann::ordered_json& body, int tentativasAutenticacao) {
    return s::renewing(tentativasAutenticacao, [&] {
        s::checkWritable();
        return s::api().patch(path, body);
    });
}

nlohmann::ordered_json del(const QString& path, int tentativasAutenticacao) {
    return s::renewing(tentativasAutenticacao, [&] {
        s::checkWritable();
        return s::api().del(path);
    });
}

QString gerarToken(const std::optional<QString>& idDispositivo) {
    const Estado device = s::estado();
    if (device.cpfCnpjEmpresa.isEmpty())
        throw AppException(QStringLiteral("Não foi possível carregar os dados da empresa para autenticar na nuvem."));
    const QString dispositivo = idDispositivo ? *idDispositivo
                                : device.modoNuvemReadOnly
                                    ? IBaseCentralizada::kIdDispositivoZero
                                    : device.idDispositivo;
    const nlohmann::ordered_json body{{"cpfCnpj", device.cpfCnpjEmpresa.toStdString()},
                                      {"senha", Encrypt::encrypt(device.cpfCnpjEmpresa).toStdString()},
                                      {"dispositivo", dispositivo.toStdString()}};
    const nlohmann::ordered_json answer = post(QString::fromLatin1(kCaminhoAutenticacao), body, true);
    const auto token = answer.find("accessToken");
    if (token == answer.end() || !token->is_string())
        throw ApiException(QStringLiteral("A nuvem não devolveu o token de acesso."));
    const QString value = QString::fromStdString(token->get<std::string>());
    setBearerToken(value);
    return value;
}

QString getApiVersionServidorLocal() {
    Api::Options options;
    options.timeoutMs = kTimeoutVersaoServidorLocalMs;
    const nlohmann::ordered_json answer = s::localServerApi().get(QStringLiteral("version"), options);
    const auto version = answer.find("version");
    return version != answer.end() && version->is_string() ? QString::fromStdString(version->get<std::string>())
                                                           : QStringLiteral("1.0.0");
}

}  // namespace BaseCentralizadaApi
