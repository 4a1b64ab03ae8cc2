#include "app/shared/api/dorvak/base_http.h"

BaseHttpResponse BaseHttp::request(const QString& path, HttpMethod method, const HttpHeaders& headers,
                                   const std::optional<nlohmann::ordered_json>& data) {
    BaseHttpRequest prepared;
    prepared.method = method;
    const QString base = baseAddress();
    prepared.baseAddress = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    prepared.path = path;
    prepared.headers = headers;
    prepared.data = data;
    prepared = onBeforeRequest(std::move(prepared));

    HttpRequest http;
    static const QByteArray methods[] = {"GET", "POST", "PUT", "DELETE"};
    http.method = methods[static_cast<int>(prepared.method)];
    QString relative = prepared.path;
    while (relative.startsWith(QLatin1Char('/'))) relative.remove(0, 1);
    http.url = prepared.baseAddress + relative;
    http.headers = prepared.headers;
    http.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json; charset=utf-8")});
    http.headers.append({QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")});
    if (prepared.data) http.body = QByteArray::fromStdString(prepared.data->dump());
    http.connectTimeoutMs = kConnectTimeoutMs;
    http.timeoutMs = kTimeoutMs;
    HttpResponse answer;
    try {
        answer = HttpClient::send(http);
    } catch (const HttpNetworkException& failure) {
        throw onError(failure);
    }
    BaseHttpResponse response;
    response.statusCode = answer.status;
    if (!answer.body.isEmpty()) {
        nlohmann::ordered_json parsed =
            nlohmann::ordered_json::parse(answer.body.constData(), answer.body.constData() + answer.body.size(), nullptr, false);
        response.data = parsed.is_discarded() ? nlohmann::ordered_json(answer.body.toStdString()) : parsed;
    }
    return response;
}

nlohmann::ordered_json BaseHttp::get(const QString& path) {
    const BaseHttpResponse response = request(path, HttpMethod::get);
    if (response.statusCode < 200 || response.statusCode >= 300) onResponseError(response);
    return response.data;
}

nlohmann::ordered_json BaseHttp::post(const QString& path, const nlohmann::ordered_json& data, const HttpHeaders& headers) {
    const BaseHttpResponse response = request(path, HttpMethod::post, headers, data);
    if (response.statusCode < 200 || response.statusCode >= 300) onResponseError(response);
    return response.data;
}

void BaseHttp::del(const QString& path, const std::optional<nlohmann::ordered_json>& data) {
    const BaseHttpResponse response = request(path, HttpMethod::del, {}, data);
    if (response.statusCode < 200 || response.statusCode >= 300) onResponseError(response);
}

HttpException BaseHttp::onError(const HttpNetworkException& failure) {
    switch (failure.failure()) {
    case HttpNetworkFailure::TimedOut: return HttpException(QStringLiteral("Tempo limite de conexão excedido."), 504);
    case HttpNetworkFailure::NetworkUnreachable:
        return HttpException(QStringLiteral("Conexão com a internet indisponível."), failure.code().value_or(0));
    case HttpNetworkFailure::HostNotFound:
    case HttpNetworkFailure::ServerUnreachable:
    case HttpNetworkFailure::ConnectionLost:
        return HttpException(QStringLiteral("Não foi possível se conectar com o servidor."), 500);
    default:
        return HttpException(QStringLiteral("Não foi possível se conectar com o servidor: ") + failure.message(), 500);
    }
}
