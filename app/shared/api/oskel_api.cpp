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

namespace {

constexpr const char* kTokenPath = "token/generate";
constexpr int kTokenRenewals = 3;

HttpResponse send(HttpRequest request, const QString& path, const QList<QPair<QString, QString>>& queryParameters) {
    const QString base = baseUrl();
    if (base.isEmpty())
        throw ApiException(QStringLiteral("Endereço da API do aplicativo não configurado (%1).")
                               .arg(QString::fromLatin1(kBaseUrlSetting)));
    // Every name and value is percent-encoded whole, so a typed text with "&" or "=" stays one
    // parameter.
    QList<QPair<QString, QString>> parameters = queryParameters;
    const bool hasAppName = std::any_of(parameters.cbegin(), parameters.cend(),
                                        [](const auto& p) { return p.first == QLatin1String("appName"); });
    if (!hasAppName) parameters.append({QStringLiteral("appName"), QStringLiteral("BELTRO")});
    QByteArray query;
    for (const auto& [name, value] : parameters) {
        if (!query.isEmpty()) query += '&';
        query += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    request.url = (base.endsWith(QLatin1Char('/')) ? base + path : base + QLatin1Char('/') + path) +
                  QLatin1Char('?') + QString::fromLatin1(query);
    request.headers.append({QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")});
    try {
        return HttpClient::send(request);
    } catch (const HttpNetworkException& failure) {
        throw ApiAnswer::fromNetworkFailure(failure);
    }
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

QString newToken(int timeoutMs) {
    const QByteArray secret = DeploymentSettings::required(DeploymentSettings::kPublicApiTokenSecret);
    const nlohmann::ordered_json answer =
        answerOf(send(postRequest({{"secret", secret.toStdString()}}, nlohmann::ordered_json::object(), timeoutMs),
                      QString::fromLatin1(kTokenPath), {}));
    const auto token = answer.find("token");
    if (token == answer.end() || !token->is_string() || token->get<std::string>().empty())
        throw ApiException(QStringLiteral("Token inválido"));
    QString value = QString::fromStdString(token->get<std::string>());
    QMutexLocker lock(&oskel_api::stateMutex);
    oskel_api::heldToken = value;
    return value;
}

QString currentToken(int timeoutMs) {
    {
        QMutexLocker lock(&oskel_api::stateMutex);
        if (!oskel_api::heldToken.isEmpty()) return oskel_api::heldToken;
    }
    return newToken(timeoutMs);
}

// Only the path and the operator's message reach the log: never the body, the headers or the
// token, which may carry codes and secrets.
[[noreturn]] void logAndRethrow(const QString& path, const std::exception& failure) {
    Logger::saveLogFile(QStringLiteral("OskelApi %1: %2").arg(path, AppException::logTextOf(failure)));
    throw;
}

}  // namespace

nlohmann::ordered_json get(const QString& path) {
    try {
        HttpRequest request;
        request.timeoutMs = kDefaultTimeoutMs;
        return answerOf(send(request, path, {}), false);
    } catch (const std::exception& failure) {
        logAndRethrow(path, failure);
    }
}

nlohmann::ordered_json post(const QString& path, const nlohmann::ordered_json& body, const PostOptions& options) {
    try {
        HttpRequest request = postRequest(body, options.headers, options.timeoutMs);
        if (!options.withAuthentication) return answerOf(send(request, path, options.queryParameters));
        HttpRequest authenticated = request;
        authenticated.headers.append({QByteArrayLiteral("token"), currentToken(options.timeoutMs).toUtf8()});
        HttpResponse response = send(authenticated, path, options.queryParameters);
        // A refused token is renewed and the call repeated, as the other clients do at most
        // three times: a service that keeps refusing must not keep the caller waiting forever.
        for (int renewals = 0; (response.status == 401 || response.status == 403) && renewals < kTokenRenewals;
             ++renewals) {
            authenticated = request;
            authenticated.headers.append({QByteArrayLiteral("token"), newToken(options.timeoutMs).toUtf8()});
            response = send(authenticated, path, options.queryParameters);
        }
        return answerOf(response);
    } catch (const std::exception& failure) {
        logAndRethrow(path, failure);
    }
}

}  // namespace OskelApi
