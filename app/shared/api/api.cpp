#include "app/shared/api/api.h"

#include <QMutex>
#include <QSysInfo>
#include <QUrl>
#include <algorithm>

#include "app/shared/exceptions/csosn_invalido_exception.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/utils/json_reader.h"
#include "pkg_utils/utils/json_writer.h"

namespace api {
namespace {

QMutex deviceInformationMutex;
std::function<HttpHeaders()> deviceInformationProvider;

using Json = nlohmann::ordered_json;

// A JSON value as the operator reads it: a text without its quotes, anything else as JSON.
QString textOf(const Json& value) {
    if (value.is_string()) return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump());
}

QString joined(const Json& list, const QString& separator) {
    QStringList texts;
    for (const Json& item : list) texts.append(textOf(item));
    return texts.join(separator);
}

// An answer may carry a photo of a hundred kilobytes in Base64: read without lexing it.
std::optional<Json> parsed(const QByteArray& bytes) { return JsonReader::parse(bytes); }

// The body as data of an exception: its JSON, or its text when it is none.
Json dataOf(const QByteArray& bytes) {
    if (bytes.isEmpty()) return nullptr;
    if (std::optional<Json> value = parsed(bytes)) return *value;
    return bytes.toStdString();
}

// The messages listed under errors → messages, when there are any.
std::optional<Json> errorMessages(const Json& body) {
    if (!body.is_object()) return std::nullopt;
    const auto errors = body.find("errors");
    if (errors == body.end() || !errors->is_object()) return std::nullopt;
    const auto messages = errors->find("messages");
    if (messages == errors->end() || !messages->is_array()) return std::nullopt;
    return *messages;
}

// The server's reason phrase is English: the operator reads a Portuguese text instead.
QString reasonOf(const HttpResponse& response) { return Api::statusMessage(response.status); }

}  // namespace
}  // namespace api

using api::Json;

const QList<int>& ApiException::networkUnreachableErrorCodes() {
    static const QList<int> codes{HttpNetworkException::kNetworkUnreachableUnix,
                                  HttpNetworkException::kNetworkUnreachable};
    return codes;
}

std::optional<nlohmann::ordered_json> ApiException::toJson() const {
    if (message().isEmpty()) return std::nullopt;
    std::optional<Json> value = api::parsed(message().toUtf8());
    if (!value || !value->is_object()) return std::nullopt;
    return value;
}

void Api::setDeviceInformation(std::function<HttpHeaders()> provider) {
    QMutexLocker lock(&api::deviceInformationMutex);
    api::deviceInformationProvider = std::move(provider);
}

HttpHeaders Api::deviceInformation() {
    {
        QMutexLocker lock(&api::deviceInformationMutex);
        if (api::deviceInformationProvider) return api::deviceInformationProvider();
    }
    // Until the shell provides the company's part, what the machine tells about itself: read
    // once, since the system's name comes from reading and parsing a file, which every request
    // of a sync cycle would pay again.
    static const HttpHeaders machine{{"operationalSystem", QSysInfo::kernelType().toUtf8()},
                                     {"operationalSystemVersion", QSysInfo::prettyProductName().toUtf8()},
                                     {"accessFrom", "desktop"},
                                     {"appVersion", QByteArrayLiteral(OSKEL_APP_VERSION)}};
    return machine;
}

QString Api::statusMessage(int status) {
    switch (status) {
    case 400: return QStringLiteral("Requisição inválida.");
    case 401: return QStringLiteral("Token inválido.");
    case 403: return QStringLiteral("Acesso Negado.");
    case 404:
    case 502: return QStringLiteral("Não encontrado");
    case 500: return QStringLiteral("Erro interno no servidor.");
    default: return QStringLiteral("O servidor respondeu com o erro HTTP %1.").arg(status);
    }
}

QString Api::pathSegment(const QString& value) {
    const bool onlyDots = !value.isEmpty() && std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c == u'.'; });
    return QString::fromLatin1(QUrl::toPercentEncoding(value, {}, onlyDots ? "." : ""));
}

void Api::requireSafeHeaderValue(const QString& servico, const char* header, const QString& value) {
    if (std::none_of(value.cbegin(), value.cend(), [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; })) return;
    Logger::saveLogFile(QStringLiteral("%1: requisição recusada, o cabeçalho \"%2\" contém um caractere de controle.")
                            .arg(servico, QLatin1String(header)));
    throw ApiException(
        QStringLiteral("Não foi possível se comunicar com o %1: configuração inválida. Contate o suporte.").arg(servico));
}

QString Api::urlOf(const QString& path, const QueryParameters& queryParameters) const {
    QString url;
    if (path.startsWith(QLatin1String("https://")) || path.startsWith(QLatin1String("http://"))) {
        url = path;
    } else {
        // Callers write some paths with a leading "/" ("/Auth/autenticar"): one "/" joins them.
        const QStringView relative = path.startsWith(QLatin1Char('/')) ? QStringView(path).mid(1) : QStringView(path);
        // Written into one buffer: every request of a sync cycle builds its address here.
        url.reserve(baseAddress.size() + relative.size() + 16);
        url += baseAddress;
        if (!baseAddress.endsWith(QLatin1Char('/'))) url += QLatin1Char('/');
        if (version > 0) url += QLatin1Char('v') + QString::number(version) + QLatin1Char('/');
        url += relative;
    }
    // Each name and value is encoded whole, so an "&", "#" or "=" in a value stays in it.
    QByteArray query;
    for (const auto& [name, value] : queryParameters) {
        if (!query.isEmpty()) query += '&';
        query += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    if (!query.isEmpty()) url += (url.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) + QString::fromLatin1(query);
    return url;
}

namespace api {
namespace {

// What a request's header lines are made of, and the lines made of it.
struct HeaderLines {
    HttpHeaders given;
    bool authenticated = false;
    std::optional<QString> keyHeaderName;
    std::optional<QString> keyValue;
    std::optional<QString> bearerToken;
    HttpHeaders lines;
};

// The lines of the last request this thread sent without a body and with one: a sync cycle's
// requests repeat them, and the same list handed on again is what lets the transport keep the
// list it gave libcurl without comparing it line by line.
thread_local std::optional<HeaderLines> lastLines[2];

}  // namespace
}  // namespace api

HttpHeaders Api::headerLines(const Options& options, bool withBody) const {
    HttpHeaders given = options.headers ? *options.headers : deviceInformation();
    std::optional<api::HeaderLines>& last = api::lastLines[withBody ? 1 : 0];
    if (last && last->given == given && last->authenticated == options.withAuthentication &&
        (!options.withAuthentication ||
         (last->keyHeaderName == keyHeaderName && last->keyValue == keyValue && last->bearerToken == bearerToken)))
        return last->lines;
    HttpHeaders lines = given;
    const auto has = [&lines](const QByteArray& name) {
        for (const auto& header : lines)
            if (header.first.compare(name, Qt::CaseInsensitive) == 0) return true;
        return false;
    };
    if (options.withAuthentication) {
        if (keyValue && keyHeaderName && !has(keyHeaderName->toUtf8()))
            lines.append(qMakePair(keyHeaderName->toUtf8(), keyValue->toUtf8()));
        if (bearerToken && !has("Authorization"))
            lines.append(qMakePair(QByteArray("Authorization"), "Bearer " + bearerToken->toUtf8()));
    }
    // A value taken from storage (the company's data) must not start a header of its own. Most
    // hold no line break, and those are left shared rather than copied.
    for (auto& header : lines)
        if (header.second.contains('\r') || header.second.contains('\n')) header.second.replace('\r', ' ').replace('\n', ' ');
    lines.append(qMakePair(QByteArray("Accept"), QByteArray("application/json")));
    if (withBody) lines.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    last = api::HeaderLines{std::move(given), options.withAuthentication, keyHeaderName, keyValue, bearerToken, lines};
    return lines;
}

HttpResponse Api::send(const QByteArray& method, const QString& path, const Json* body,
                       const Options& options, const QueryParameters& query) const {
    HttpRequest request;
    request.method = method;
    request.url = urlOf(path, query);
    request.headers = headerLines(options, body != nullptr);
    if (body) {
        try {
            std::string text;
            JsonWriter::append(text, *body);
            request.body = QByteArray::fromStdString(text);
        } catch (const nlohmann::json::exception&) {
            throw ApiException(QStringLiteral("Não foi possível formar a requisição.\nValor: ") +
                               QString::fromStdString(body->dump(-1, ' ', false, Json::error_handler_t::replace)));
        }
    }
    const int timeout = options.timeoutMs.value_or(timeoutMs);
    request.connectTimeoutMs = std::min(timeout, connectTimeoutMs.value_or(timeout));
    request.timeoutMs = timeout;
    request.safeToRepeat = options.safeToRepeat;
    HttpResponse response;
    try {
        response = HttpClient::send(request);
    } catch (const HttpNetworkException& failure) {
        throwable(failure);
    }
    if (response.status < 200 || response.status >= 300) throwable(response);
    return response;
}

namespace api {
namespace {

// A 200 whose body is not what the call answers with; the body goes with it, so a caller can
// tell an empty answer from a wrong one.
[[noreturn]] void invalid(const HttpResponse& response) {
    throw ApiException(QStringLiteral("Resposta inválida do servidor."), response.status, dataOf(response.body));
}

// The answer of 200 as an object, unwrapped from "data" when it has one.
Json objectOf(const HttpResponse& response) {
    std::optional<Json> body = parsed(response.body);
    if (!body || !body->is_object()) invalid(response);
    // Moved out, not copied: an answer may carry a photo of a hundred kilobytes.
    const auto data = body->find("data");
    return data != body->end() ? std::move(*data) : std::move(*body);
}

// A write the service confirms with an empty 200 (an unlink) answers nothing: that is its
// success, never an invalid answer.
Json writeAnswerOf(const HttpResponse& response) {
    if (response.body.trimmed().isEmpty()) return Json::object();
    return objectOf(response);
}

Json arrayOf(const HttpResponse& response) {
    std::optional<Json> body = parsed(response.body);
    if (!body || !body->is_array()) invalid(response);
    return std::move(*body);
}

// Every 2xx but 200 and 204 is a status the services never give on success.
[[noreturn]] void unexpected(const HttpResponse& response, bool withData) {
    throw ApiException(reasonOf(response), response.status, withData ? dataOf(response.body) : Json(nullptr));
}

}  // namespace
}  // namespace api

nlohmann::ordered_json Api::get(const QString& path, const Options& options) const {
    const HttpResponse response = send("GET", path, nullptr, options, options.queryParameters);
    if (response.status == 204) throw NoContentException();
    if (response.status != 200) api::unexpected(response, false);
    return api::objectOf(response);
}

nlohmann::ordered_json Api::getAll(const QString& path, const QueryParameters& queryParameters,
                                   const Options& options) const {
    Options authenticated = options;
    authenticated.withAuthentication = true;
    const HttpResponse response = send("GET", path, nullptr, authenticated, queryParameters);
    if (response.status == 204) throw NoContentException();
    if (response.status != 200) api::unexpected(response, false);
    return api::arrayOf(response);
}

nlohmann::ordered_json Api::post(const QString& path, const std::optional<nlohmann::ordered_json>& body,
                                 const Options& options) const {
    // Copied only to carry the query parameters.
    std::optional<Json> withParameters;
    if (body && body->is_object() && !options.queryParameters.isEmpty()) {
        Json parameters = Json::object();
        for (const auto& [name, value] : options.queryParameters) parameters[name.toStdString()] = value.toStdString();
        withParameters = *body;
        (*withParameters)["queryParameters"] = std::move(parameters);
    }
    const Json* sent = withParameters ? &*withParameters : body ? &*body : nullptr;
    const HttpResponse response = send("POST", path, sent, options, {});
    if (response.status == 204) return Json::object();
    if (response.status != 200) api::unexpected(response, true);
    return api::writeAnswerOf(response);
}

void Api::postWithoutAnswer(const QString& path, const nlohmann::ordered_json& body, const Options& options) const {
    const HttpResponse response = send("POST", path, &body, options, {});
    if (response.status == 204) return;
    if (response.status != 200) api::unexpected(response, true);
    // A 200 that is not an object did not come from a service that stored the body (a wrong
    // address on the local network may answer any request with a page): the caller would drop
    // what it sent as delivered. What the object holds is not read.
    if (!JsonReader::isObject(response.body)) api::invalid(response);
}

nlohmann::ordered_json Api::postAll(const QString& path, const nlohmann::ordered_json& list) const {
    const HttpResponse response = send("POST", path, &list, {}, {});
    if (response.status == 204) return Json::array();
    if (response.status != 200) api::unexpected(response, false);
    return api::arrayOf(response);
}

nlohmann::ordered_json Api::put(const QString& path, const nlohmann::ordered_json& body, const Options& options) const {
    Options authenticated = options;
    authenticated.withAuthentication = true;
    // A null body is a request without one.
    const HttpResponse response = send("PUT", path, body.is_null() ? nullptr : &body, authenticated, {});
    if (response.status == 204) throw NoContentException();
    if (response.status != 200) api::unexpected(response, false);
    return api::writeAnswerOf(response);
}

nlohmann::ordered_json Api::patch(const QString& path, const nlohmann::ordered_json& body) const {
    const HttpResponse response = send("PATCH", path, &body, {}, {});
    if (response.status == 204) throw NoContentException();
    if (response.status != 200) api::unexpected(response, false);
    return api::arrayOf(response);
}

nlohmann::ordered_json Api::del(const QString& path, const std::optional<nlohmann::ordered_json>& body,
                                const Options& options) const {
    Options authenticated = options;
    authenticated.withAuthentication = true;
    const HttpResponse response = send("DELETE", path, body ? &*body : nullptr, authenticated, {});
    if (response.status == 204) return Json::object();
    if (response.status != 200) api::unexpected(response, false);
    return api::writeAnswerOf(response);
}

void Api::delWithoutAnswer(const QString& path, const Options& options) const {
    Options authenticated = options;
    authenticated.withAuthentication = true;
    const HttpResponse response = send("DELETE", path, nullptr, authenticated, {});
    if (response.status != 200 && response.status != 204) api::unexpected(response, false);
}

QString Api::badRequestMessage(const HttpResponse& response) {
    const std::optional<Json> body = api::parsed(response.body);
    if (!body) return QString::fromUtf8(response.body);
    const auto errors = body->is_object() ? body->find("errors") : body->end();
    if (!body->is_object() || errors == body->end()) {
        if (body->is_object()) {
            for (const char* key : {"Message", "message"}) {
                const auto message = body->find(key);
                if (message != body->end()) return api::textOf(*message);
            }
        }
        return api::textOf(*body);
    }
    if (errors->is_object()) {
        if (errors->empty()) return api::reasonOf(response);
        QStringList lines;
        for (const auto& [field, texts] : errors->items())
            lines.append(texts.is_array() ? api::joined(texts, QStringLiteral(", ")) : api::textOf(texts));
        return lines.join(QLatin1Char('\n'));
    }
    if (errors->is_array()) return api::joined(*errors, QStringLiteral("\n"));
    return api::textOf(*errors);
}

void Api::throwable(const HttpResponse& response) {
    const std::optional<Json> body = api::parsed(response.body);
    switch (response.status) {
    case 400: throw ApiException(badRequestMessage(response), 400, api::dataOf(response.body));
    case 401: throw UnauthorizedException();
    case 403: throw ApiNoPermissionAccess();
    case 404: throw NotFoundException();
    case 409: {
        QString title = QStringLiteral("Já cadastrado.");
        if (body && body->is_object()) {
            for (const char* key : {"title", "Message"}) {
                const auto found = body->find(key);
                if (found != body->end() && !found->is_null()) {
                    title = api::textOf(*found);
                    break;
                }
            }
        }
        const std::optional<Json> messages = body ? api::errorMessages(*body) : std::nullopt;
        throw ConflictException(title, messages ? api::joined(*messages, QStringLiteral("\n")) : QString());
    }
    case 415: throw CSOSNInvalidoException();
    case 423: {
        const std::optional<Json> messages = body ? api::errorMessages(*body) : std::nullopt;
        if (messages && !messages->empty()) throw LockedException(api::textOf(messages->front()));
        throw LockedException(QStringLiteral("Recurso indisponível no momento."));
    }
    case 426: throw AplicativoDesatualizadoParaSincronizar();
    case 500: throw ApiException(QStringLiteral("Erro interno no servidor."), 500, api::dataOf(response.body));
    case 502: throw BadGatewayException();
    default: throw ApiException(api::reasonOf(response), response.status, api::dataOf(response.body));
    }
}

ApiException Api::fromNetworkFailure(const HttpNetworkException& failure) {
    switch (failure.failure()) {
    case HttpNetworkFailure::ServerUnreachable:
        return ApiException::unanswered(QStringLiteral("Não foi possível se comunicar com o servidor."),
                                        HttpNetworkException::kServerUnreachable);
    case HttpNetworkFailure::NetworkUnreachable:
        return ApiException::unanswered(QStringLiteral("Conexão com a internet indisponível."), failure.code());
    case HttpNetworkFailure::HostNotFound:
        return ApiException::unanswered(QStringLiteral("%1: %2").arg(*failure.code()).arg(failure.message()),
                                        failure.code());
    default: return ApiException::unanswered(failure.message(), failure.code());
    }
}

void Api::throwable(const HttpNetworkException& failure) { throw fromNetworkFailure(failure); }
