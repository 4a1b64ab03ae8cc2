#include "app/shared/api/oskel_api.h"

#include <QMutex>
#include <QUrl>
#include <QUrlQuery>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/http/http_client.h"

namespace oskel_api {
namespace {
QMutex baseUrlMutex;
QString configuredBaseUrl;
}  // namespace
}  // namespace oskel_api

namespace OskelApi {

QString baseUrl() {
    QMutexLocker lock(&oskel_api::baseUrlMutex);
    if (!oskel_api::configuredBaseUrl.isEmpty()) return oskel_api::configuredBaseUrl;
    return qEnvironmentVariable(kBaseUrlSetting);
}

void setBaseUrl(const QString& url) {
    QMutexLocker lock(&oskel_api::baseUrlMutex);
    oskel_api::configuredBaseUrl = url;
}

namespace {

nlohmann::ordered_json send(HttpRequest request, const QString& path) {
    const QString base = baseUrl();
    if (base.isEmpty())
        throw AppException(QStringLiteral("Endereço da API do aplicativo não configurado (%1).")
                               .arg(QString::fromLatin1(kBaseUrlSetting)));
    QUrl url(base.endsWith(QLatin1Char('/')) ? base + path : base + QLatin1Char('/') + path);
    QUrlQuery query(url);
    if (!query.hasQueryItem(QStringLiteral("appName"))) query.addQueryItem(QStringLiteral("appName"), QStringLiteral("BELTRO"));
    url.setQuery(query);
    request.url = url.toString(QUrl::FullyEncoded);
    request.headers.append({QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")});
    request.timeoutMs = 180000;
    const HttpResponse response = HttpClient::send(request);
    if (response.status != 200)
        throw AppException(response.reasonPhrase.isEmpty() ? QStringLiteral("Erro HTTP %1").arg(response.status)
                                                           : response.reasonPhrase,
                           response.status);
    try {
        return nlohmann::ordered_json::parse(response.body.constData(), response.body.constData() + response.body.size());
    } catch (const nlohmann::json::exception&) {
        throw AppException(QStringLiteral("Resposta inválida do servidor."));
    }
}

}  // namespace

nlohmann::ordered_json get(const QString& path) { return send(HttpRequest(), path); }

nlohmann::ordered_json post(const QString& path, const nlohmann::ordered_json& body,
                            const nlohmann::ordered_json& headers) {
    HttpRequest request;
    request.method = "POST";
    request.body = QByteArray::fromStdString(body.dump());
    request.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    for (const auto& [name, value] : headers.items()) {
        if (value.is_null()) continue;
        QByteArray text = QByteArray::fromStdString(value.is_string() ? value.get<std::string>() : value.dump());
        // A stored text with a line break must not start a header of its own.
        text.replace('\r', ' ').replace('\n', ' ');
        request.headers.append({QByteArray::fromStdString(name), text});
    }
    return send(std::move(request), path);
}

}  // namespace OskelApi
