/*
 * Turns a merchant API request into the HTTP request that is sent and, for selected failure
 * statuses, into a bash command line for the log. Both go through toHttpRequest(), so the logged
 * headers include the Content-Type added for the body. The log text masks the Authorization value
 * and leaves cookies out.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_interceptor.h"

#include <QUrlQuery>
#include <algorithm>

#include "app/shared/utils/logger.h"

namespace api_ifood_interceptor {

const QString kMascara = QStringLiteral("Bearer ********");

// Inside bash's double quotes only these keep a meaning; the backslash goes first, so the
// ones added for the others are not doubled.
QString entreAspas(QString text) {
    // The two characters \" become \\" in this step and \\\" in the next, which bash reads back as
    // \".
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    text.replace(QLatin1Char('$'), QStringLiteral("\\$"));
    text.replace(QLatin1Char('`'), QStringLiteral("\\`"));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

}  // namespace api_ifood_interceptor

HttpRequest ApiIFoodHttpRequest::toHttpRequest() const {
    HttpRequest request;
    request.method = method;
    request.url = url;
    request.headers = headers;
    // A JSON body wins when form fields are set too; with neither, no Content-Type is added.
    if (json) {
        request.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        request.body = QByteArray::fromStdString(json->dump());
    } else if (!form.isEmpty()) {
        QUrlQuery fields;
        // Names and values are encoded before QUrlQuery sees them, because it leaves a "+" as it
        // is and a form decoder reads that as a space. "a+b&c" travels as "a%2Bb%26c", one value.
        for (const auto& [name, value] : form)
            fields.addQueryItem(QString::fromLatin1(QUrl::toPercentEncoding(name)),
                                QString::fromLatin1(QUrl::toPercentEncoding(value)));
        request.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/x-www-form-urlencoded")));
        request.body = fields.query(QUrl::FullyEncoded).toLatin1();
    }
    return request;
}

void ApiIFoodInterceptor::onError(const ApiIFoodHttpRequest& request, const HttpResponse& response) {
    if (std::find(std::begin(kStatusRegistrados), std::end(kStatusRegistrados), response.status) ==
        std::end(kStatusRegistrados))
        return;
    Logger::saveIfoodLogFile(getCurl(request), response.status, QString::fromUtf8(response.body));
}

QString ApiIFoodInterceptor::getCurl(const ApiIFoodHttpRequest& request) {
    using api_ifood_interceptor::entreAspas;
    QStringList parts{QStringLiteral("curl -i")};
    const QString method = QString::fromLatin1(request.method).toUpper();
    if (method != QLatin1String("GET")) parts << QStringLiteral("-X ") + method;
    for (const auto& [name, value] : request.toHttpRequest().headers) {
        // Header names are matched without regard to case, so "cookie" is dropped and
        // "authorization" masked too.
        if (name.compare("Cookie", Qt::CaseInsensitive) == 0) continue;
        const bool authorization = name.compare("Authorization", Qt::CaseInsensitive) == 0;
        const QString shown = authorization ? api_ifood_interceptor::kMascara : QString::fromUtf8(value);
        parts << QStringLiteral("-H ") + entreAspas(QString::fromUtf8(name) + QStringLiteral(": ") + shown);
    }
    // Forms carry the sign-in's secrets and are never intercepted: only JSON bodies are written.
    if (request.json) parts << QStringLiteral("-d ") + entreAspas(QString::fromStdString(request.json->dump()));
    parts << entreAspas(request.url);
    // Each part ends in a backslash and a line break, which bash joins back into one command.
    return parts.join(QStringLiteral(" \\\n\t"));
}
