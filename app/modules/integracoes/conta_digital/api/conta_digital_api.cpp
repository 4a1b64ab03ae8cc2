#include "app/modules/integracoes/conta_digital/api/conta_digital_api.h"

#include <QMutex>

#include "app/shared/api/api_answer.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/http/http_client.h"

namespace {

QMutex contaDigitalApiMutex;
QString contaDigitalApiBaseUrl;

}  // namespace

QString ContaDigitalApi::baseUrl() {
    QMutexLocker lock(&contaDigitalApiMutex);
    if (!contaDigitalApiBaseUrl.isEmpty()) return contaDigitalApiBaseUrl;
    return qEnvironmentVariable(kBaseUrlSetting);
}

void ContaDigitalApi::setBaseUrl(const QString& url) {
    QMutexLocker lock(&contaDigitalApiMutex);
    contaDigitalApiBaseUrl = url;
}

void ContaDigitalApi::remove(const QString& path, const QString& token) {
    try {
        const QString base = baseUrl();
        if (base.isEmpty())
            throw ApiException(QStringLiteral("Endereço da Conta Digital não configurado (%1).")
                                   .arg(QString::fromLatin1(kBaseUrlSetting)));
        // The base, "api/" and the path meet with one "/" each.
        QString relativo = path;
        while (relativo.startsWith(QLatin1Char('/'))) relativo.remove(0, 1);
        HttpRequest request;
        request.method = "DELETE";
        request.url = (base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/')) + QStringLiteral("api/") + relativo;
        request.connectTimeoutMs = kConnectTimeoutMs;
        request.timeoutMs = kTimeoutMs;
        request.headers.append({QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")});
        if (!token.isEmpty()) request.headers.append({QByteArrayLiteral("Authorization"), "Bearer " + token.toUtf8()});
        HttpResponse response;
        try {
            response = HttpClient::send(request);
        } catch (const HttpNetworkException& failure) {
            throw ApiAnswer::fromNetworkFailure(failure);
        }
        if (response.status < 200 || response.status >= 300) ApiAnswer::read(response, false);
    } catch (const std::exception& failure) {
        Logger::saveLogFile(QStringLiteral("ContaDigitalApi %1: %2").arg(path, AppException::logTextOf(failure)));
        throw;
    }
}
