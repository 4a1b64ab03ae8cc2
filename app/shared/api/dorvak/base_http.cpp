/*
 * Turns a path, headers and a body into one HTTP exchange and hands back the status with the body
 * as JSON. get(), post() and del() all go through request(), which lets onBeforeRequest() adjust
 * the prepared request, sends it, and has onError() translate network failures. An HTTP error
 * status is not a failure to request(): the three callers test it and pass anything outside 200 to
 * 299 to onResponseError(). If that handler returns, get() and post() still return the refused
 * answer's data.
 */
#include "app/shared/api/dorvak/base_http.h"

#include <QFile>
#include <QUuid>

BaseHttpResponse BaseHttp::request(const QString& path, HttpMethod method, const HttpHeaders& headers, const HttpBody& data) {
    BaseHttpRequest prepared;
    prepared.method = method;
    const QString base = baseAddress();
    // One slash is guaranteed here and leading ones are cut from the path below, so a base ending
    // in "/api" and a path "//x" join as "/api/x".
    prepared.baseAddress = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    prepared.path = path;
    prepared.headers = headers;
    prepared.data = data;
    // Runs before the address and body are built, so whatever it changes is what gets sent. A base
    // address it replaces must keep its final slash, as none is added afterwards.
    prepared = onBeforeRequest(std::move(prepared));

    HttpRequest http;
    // Indexed by the enumerator's value: HttpMethod must keep the order get, post, put, del,
    // starting at 0, or calls go out with the wrong verb.
    static const QByteArray methods[] = {"GET", "POST", "PUT", "DELETE"};
    http.method = methods[static_cast<int>(prepared.method)];
    QString relative = prepared.path;
    while (relative.startsWith(QLatin1Char('/'))) relative.remove(0, 1);
    http.url = prepared.baseAddress + relative;
    http.headers = prepared.headers;
    if (const auto* form = std::get_if<HttpFormData>(&prepared.data)) {
        // The boundary must not occur inside any part; a fresh random UUID for each request makes
        // a clash practically impossible.
        const QByteArray boundary = "oskel-" + QUuid::createUuid().toByteArray(QUuid::Id128);
        http.headers.append({QByteArrayLiteral("Content-Type"), "multipart/form-data; charset=utf-8; boundary=" + boundary});
        http.body = multipart(*form, boundary);
    } else {
        http.headers.append({QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json; charset=utf-8")});
        if (const auto* json = std::get_if<nlohmann::ordered_json>(&prepared.data)) http.body = QByteArray::fromStdString(json->dump());
    }
    http.headers.append({QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")});
    http.connectTimeoutMs = kConnectTimeoutMs;
    http.timeoutMs = kTimeoutMs;
    HttpResponse answer;
    // Only the sending is covered: an unreadable file has already thrown its AppException from
    // multipart(), which reaches the caller untranslated and before anything is sent.
    try {
        answer = HttpClient::send(http);
    } catch (const HttpNetworkException& failure) {
        throw onError(failure);
    }
    BaseHttpResponse response;
    response.statusCode = answer.status;
    if (!answer.body.isEmpty()) {
        // The final `false` turns parse exceptions off. Text that is not JSON, such as an HTML
        // error page, comes back discarded and is kept below as a JSON string, so error handlers
        // can still read it.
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

nlohmann::ordered_json BaseHttp::post(const QString& path, const HttpBody& data, const HttpHeaders& headers) {
    const BaseHttpResponse response = request(path, HttpMethod::post, headers, data);
    if (response.statusCode < 200 || response.statusCode >= 300) onResponseError(response);
    return response.data;
}

void BaseHttp::del(const QString& path, const std::optional<nlohmann::ordered_json>& data) {
    const BaseHttpResponse response = request(path, HttpMethod::del, {}, data ? HttpBody(*data) : HttpBody());
    if (response.statusCode < 200 || response.statusCode >= 300) onResponseError(response);
}

HttpException BaseHttp::onError(const HttpNetworkException& failure) {
    // The status is chosen here, as no server answered: 504 for a time-out, 500 for a failed
    // connection, and for an unreachable network the failure's own code, or 0 when it has none.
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

// Builds the whole body in memory, files included. A part is the boundary line, its headers, an
// empty line and the content; the closing boundary carries two extra hyphens, which tell the
// receiver that no part follows.
QByteArray BaseHttp::multipart(const HttpFormData& form, const QByteArray& boundary) {
    // A name is ours, never the operator's; quotes and line breaks are kept out of the header.
    const auto quoted = [](const QString& text) {
        QByteArray bytes = text.toUtf8();
        // A name such as a"b is written a%22b, since a bare quote would end the header's quoted
        // value early.
        bytes.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
        return bytes;
    };
    QByteArray body;
    for (auto field = form.fields.cbegin(); field != form.fields.cend(); ++field) {
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + quoted(field.key()) + "\"\r\n\r\n";
        body += field.value().toUtf8() + "\r\n";
    }
    for (auto file = form.files.cbegin(); file != form.files.cend(); ++file) {
        // The map's key is the form field's name and its value the path on disk.
        QFile arquivo(file.value());
        if (!arquivo.open(QIODevice::ReadOnly))
            throw AppException(QStringLiteral("Não foi possível ler o arquivo \"%1\" para o envio.").arg(file.value()));
        // Only the last segment is sent: "/tmp/foto.png" gives "foto.png". With no slash
        // lastIndexOf() is -1, so mid(0) keeps the whole text.
        const QString nome = file.value().mid(file.value().lastIndexOf(QLatin1Char('/')) + 1);
        body += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + quoted(file.key()) + "\"; filename=\"" + quoted(nome) +
                "\"\r\nContent-Type: application/octet-stream\r\n\r\n";
        body += arquivo.readAll() + "\r\n";
    }
    return body + "--" + boundary + "--\r\n";
}
