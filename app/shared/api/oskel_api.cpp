#include "app/shared/api/oskel_api.h"

#include <QMutex>
#include <algorithm>
#include <QUrl>

#include "app/shared/api/api_answer.h"
#include "app/shared/api/api_exception.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/http/http_client.h"
#include "pkg_utils/utils/deployment_settings.h"

namespace oskel_api {
namespace {
QMutex stateMutex;
QString configuredBaseUrl;
QString heldToken;
OskelApi::TokenStore tokenStore;
}  // namespace
}  // namespace oskel_api

namespace OskelApi {

QString baseUrl() {
    QMutexLocker lock(&oskel_api::stateMutex);
    if (!oskel_api::configuredBaseUrl.isEmpty()) return oskel_api::configuredBaseUrl;
    return qEnvironmentVariable(kBaseUrlSetting);
}

void setBaseUrl(const QString& url) {
    QMutexLocker lock(&oskel_api::stateMutex);
    oskel_api::configuredBaseUrl = url;
}

void forgetToken() {
    QMutexLocker lock(&oskel_api::stateMutex);
    oskel_api::heldToken.clear();
}

void setTokenStore(TokenStore store) {
    QMutexLocker lock(&oskel_api::stateMutex);
    oskel_api::tokenStore = std::move(store);
}

namespace {

constexpr const char* kTokenPath = "token/generate";
constexpr int kTokenRenewals = 3;

// The caller's query parameters with "appName" added unless they name one.
QList<QPair<QString, QString>> completed(QList<QPair<QString, QString>> parameters) {
    const bool hasAppName = std::any_of(parameters.cbegin(), parameters.cend(),
                                        [](const auto& p) { return p.first == QLatin1String("appName"); });
    if (!hasAppName) parameters.append({QStringLiteral("appName"), QStringLiteral("BELTRO")});
    return parameters;
}

// Sends to <base>/<path>, with `queryInAddress` in the address (every name and value
// percent-encoded whole, so a typed "&" or "=" stays in its parameter).
HttpResponse send(HttpRequest request, const QString& path, const QList<QPair<QString, QString>>& queryInAddress) {
    const QString base = baseUrl();
    if (base.isEmpty())
        throw ApiException(QStringLiteral("Endereço da API do aplicativo não configurado (%1).")
                               .arg(QString::fromLatin1(kBaseUrlSetting)));
    QByteArray query;
    for (const auto& [name, value] : queryInAddress) {
        if (!query.isEmpty()) query += '&';
        query += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    request.url = base.endsWith(QLatin1Char('/')) ? base + path : base + QLatin1Char('/') + path;
    if (!query.isEmpty()) request.url += QLatin1Char('?') + QString::fromLatin1(query);
    request.headers.append({QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")});
    try {
        return HttpClient::send(request);
    } catch (const HttpNetworkException& failure) {
        throw ApiAnswer::fromNetworkFailure(failure);
    }
}

// The body with the completed query parameters as its member "queryParameters".
nlohmann::ordered_json withQueryParameters(nlohmann::ordered_json body, const QList<QPair<QString, QString>>& parameters) {
    nlohmann::ordered_json members = nlohmann::ordered_json::object();
    for (const auto& [name, value] : completed(parameters)) members[name.toStdString()] = value.toStdString();
    body["queryParameters"] = members;
    return body;
}

nlohmann::ordered_json answerOf(const HttpResponse& response, bool unwrapData = true) {
    return ApiAnswer::read(response, unwrapData);
}

HttpRequest postRequest(const nlohmann::ordered_json& body, const nlohmann::ordered_json& headers, int timeoutMs) {
    HttpRequest request;
    request.method = "POST";
    request.body = QByteArray::fromStdString(body.dump());
    request.timeoutMs = timeoutMs;
    request.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    for (const auto& [name, value] : headers.items()) {
        if (value.is_null()) continue;
        QByteArray text = QByteArray::fromStdString(value.is_string() ? value.get<std::string>() : value.dump());
        // A stored text with a line break must not start a header of its own.
        text.replace('\r', ' ').replace('\n', ' ');
        request.headers.append({QByteArray::fromStdString(name), text});
    }
    return request;
}

OskelApi::TokenStore store() {
    QMutexLocker lock(&oskel_api::stateMutex);
    return oskel_api::tokenStore;
}

QString newToken(int timeoutMs) {
    const QByteArray secret = DeploymentSettings::required(DeploymentSettings::kPublicApiTokenSecret);
    const nlohmann::ordered_json answer = answerOf(send(
        postRequest(withQueryParameters({{"secret", secret.toStdString()}}, {}), nlohmann::ordered_json::object(), timeoutMs),
        QString::fromLatin1(kTokenPath), {}));
    const auto token = answer.find("token");
    if (token == answer.end() || !token->is_string() || token->get<std::string>().empty())
        throw ApiException(QStringLiteral("Token inválido"));
    QString value = QString::fromStdString(token->get<std::string>());
    {
        QMutexLocker lock(&oskel_api::stateMutex);
        oskel_api::heldToken = value;
    }
    // The stored copy only spares the next run a token request: failing to keep it must not
    // fail the call that needed the token.
    const OskelApi::TokenStore tokens = store();
    try {
        if (tokens.write) tokens.write(value);
    } catch (const std::exception& failure) {
        Logger::saveLogFile(QStringLiteral("OskelApi: o token não pôde ser guardado: %1").arg(AppException::logTextOf(failure)));
    }
    return value;
}

// The token held, else the stored one, else a new one.
QString currentToken(int timeoutMs) {
    {
        QMutexLocker lock(&oskel_api::stateMutex);
        if (!oskel_api::heldToken.isEmpty()) return oskel_api::heldToken;
    }
    const OskelApi::TokenStore tokens = store();
    std::optional<QString> stored;
    try {
        if (tokens.read) stored = tokens.read();
    } catch (const std::exception& failure) {
        Logger::saveLogFile(QStringLiteral("OskelApi: o token guardado não pôde ser lido: %1").arg(AppException::logTextOf(failure)));
    }
    {
        if (stored && !stored->isEmpty()) {
            QMutexLocker lock(&oskel_api::stateMutex);
            oskel_api::heldToken = *stored;
            return *stored;
        }
    }
    return newToken(timeoutMs);
}

// Only the path and the operator's message reach the log: never the body, the headers or the
// token, which may carry codes and secrets.
[[noreturn]] void logAndRethrow(const QString& path, const std::exception& failure) {
    Logger::saveLogFile(QStringLiteral("OskelApi %1: %2").arg(path, AppException::logTextOf(failure)));
    throw;
}

// Sends the request, with the token when authenticating. A refused token is renewed and the
// call repeated, as the other clients do at most three times: a service that keeps refusing
// must not keep the caller waiting forever.
HttpResponse sendAs(const HttpRequest& request, const QString& path, const QList<QPair<QString, QString>>& queryInAddress,
                    bool withAuthentication) {
    if (!withAuthentication) return send(request, path, queryInAddress);
    HttpRequest authenticated = request;
    authenticated.headers.append({QByteArrayLiteral("token"), currentToken(request.timeoutMs).toUtf8()});
    HttpResponse response = send(authenticated, path, queryInAddress);
    for (int renewals = 0; (response.status == 401 || response.status == 403) && renewals < kTokenRenewals; ++renewals) {
        authenticated = request;
        authenticated.headers.append({QByteArrayLiteral("token"), newToken(request.timeoutMs).toUtf8()});
        response = send(authenticated, path, queryInAddress);
    }
    return response;
}

}  // namespace

nlohmann::ordered_json get(const QList<QPair<QString, QString>>& queryParameters, bool withAuthentication) {
    const QString path = QStringLiteral("version/app");
    try {
        HttpRequest request;
        request.timeoutMs = kDefaultTimeoutMs;
        return answerOf(sendAs(request, path, completed(queryParameters), withAuthentication), false);
    } catch (const std::exception& failure) {
        logAndRethrow(path, failure);
    }
}

nlohmann::ordered_json post(const QString& path, const nlohmann::ordered_json& body, const PostOptions& options) {
    try {
        const HttpRequest request =
            postRequest(withQueryParameters(body, options.queryParameters), options.headers, options.timeoutMs);
        return answerOf(sendAs(request, path, {}, options.withAuthentication));
    } catch (const std::exception& failure) {
        logAndRethrow(path, failure);
    }
}

}  // namespace OskelApi
