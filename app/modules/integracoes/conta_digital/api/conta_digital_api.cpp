/*
 * Turns each call on a path into an HTTP request, sends it, and hands back a JSON object or
 * throws. The public verbs give `call` a function that builds the request, not the request itself,
 * so that it can be built again when the service refuses its key. Encrypted bodies need the
 * service's key set, which is fetched through the same `get` and `call` on first use and then held
 * for the process. That key set and the configured address are shared under one mutex, which must
 * not be held while a request goes out, because building its address locks it again.
 */
#include "app/modules/integracoes/conta_digital/api/conta_digital_api.h"

#include <QMutex>
#include <QUrl>
#include <optional>

#include "app/modules/administrativo/dados_empresa/exceptions/dados_empresa_incompleto_exception.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/http/http_client.h"

namespace conta_digital_api {
namespace {

using Json = nlohmann::ordered_json;

// Guards the two variables below. A QMutex is not recursive, so code that holds it must not call
// `baseUrl`, `forgetJwks` or anything that sends a request.
QMutex stateMutex;
QString configuredBaseUrl;
std::optional<Json> keySet;

const QString kEnvioInseguro = QStringLiteral("Não foi possível enviar as informações de forma segura.");

// The last argument turns the parser's exceptions off: a body that is not JSON comes back as a
// discarded value and becomes nullopt here, so an HTML error page can be handled like an answer
// without fields.
std::optional<Json> parsed(const QByteArray& body) {
    Json value = Json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return value;
}

// One request of the client: where it goes, what it carries and the key its answer needs.
struct Request {
    QByteArray method{};
    QString path{};
    QString token{};
    Api::QueryParameters query{};
    QByteArray body{};
    // False for a JWE body, which `send` then labels text/plain.
    bool json = true;
    QList<QPair<QByteArray, QByteArray>> headers{};
    // Set only when an encrypted answer was asked for. It belongs to this one request, so a
    // rebuilt request brings its own.
    std::optional<Json> responsePrivateKey{};
};

QString urlOf(const Request& request) {
    const QString base = ContaDigitalApi::baseUrl();
    if (base.isEmpty())
        throw ApiException(QStringLiteral("Endereço da Conta Digital não configurado (%1).")
                               .arg(QString::fromLatin1(ContaDigitalApi::kBaseUrlSetting)));
    // The base, "api/" and the path meet with one "/" each.
    QString relative = request.path;
    while (relative.startsWith(QLatin1Char('/'))) relative.remove(0, 1);
    QString url = (base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/')) + QStringLiteral("api/") + relative;
    QByteArray query;
    // Names and values are encoded one by one before "=" and "&" join them, so a value such as
    // "a&b" becomes "a%26b" and cannot start another parameter.
    for (const auto& [name, value] : request.query) {
        if (!query.isEmpty()) query += '&';
        query += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    if (!query.isEmpty()) url += QLatin1Char('?') + QString::fromLatin1(query);
    return url;
}

// The failure an error answer stands for, its body decrypted first when it came encrypted.
[[noreturn]] void throwAnswerError(const HttpResponse& response, const Request& request) {
    std::optional<Json> body = parsed(response.body);
    // An encrypted error has to be opened before its "code" and "message" can be found, so the
    // result replaces the first parse. When the request holds no private key, the first parse
    // stands.
    if (!response.header("X-Encrypted-Response-Payload").isNull() && request.responsePrivateKey) {
        try {
            body = ContaDigitalCryptoUtils::decryptResponsePayload(QString::fromUtf8(response.body),
                                                                   *request.responsePrivateKey);
        } catch (const std::exception&) {
            throw ApiException(QStringLiteral("Não foi possível descriptografar a resposta do servidor."), response.status);
        }
    }
    // Gives a field only when the body is an object and the field is a string; an unreadable body,
    // an array or a numeric "message" count as absent.
    const auto member = [&body](const char* key) -> std::optional<QString> {
        if (!body || !body->is_object()) return std::nullopt;
        const auto found = body->find(key);
        if (found == body->end() || !found->is_string()) return std::nullopt;
        return QString::fromStdString(found->get<std::string>());
    };
    // An absent "code" compares unequal to the text, so a 422 without it goes on to the general
    // handling below.
    if (response.status == 422 && member("code") == QStringLiteral("endereco_incompleto"))
        throw DadosEmpresaIncompletoException(QStringLiteral("O endereço está incompleto nos dados da empresa."));
    QString fallback;
    switch (response.status) {
    case 400: fallback = QStringLiteral("Requisição inválida"); break;
    case 401: fallback = QStringLiteral("Não autorizado"); break;
    case 403: fallback = QStringLiteral("Proibido"); break;
    case 404: fallback = QStringLiteral("Não encontrado"); break;
    case 422: fallback = QStringLiteral("Erro de validação"); break;
    case 500: fallback = QStringLiteral("Erro do Servidor Interno"); break;
    default: fallback = QStringLiteral("Erro desconhecido");
    }
    // The service's own message wins over the status text. A 401 with {"message":"Token
    // expirado."} reads "Token expirado.", and with {} it reads "Não autorizado".
    throw ApiException(member("message").value_or(fallback), response.status);
}

HttpResponse send(const Request& request) {
    HttpRequest http;
    http.method = request.method;
    http.url = urlOf(request);
    http.connectTimeoutMs = ContaDigitalApi::kConnectTimeoutMs;
    http.timeoutMs = ContaDigitalApi::kTimeoutMs;
    http.headers.append({QByteArrayLiteral("Accept"), QByteArrayLiteral("application/json")});
    if (!request.token.isEmpty()) http.headers.append({QByteArrayLiteral("Authorization"), "Bearer " + request.token.toUtf8()});
    http.headers.append(request.headers);
    // A null body means none at all: GET and DELETE leave the field untouched and so send no
    // Content-Type.
    if (!request.body.isNull()) {
        http.body = request.body;
        http.headers.append({QByteArrayLiteral("Content-Type"),
                             request.json ? QByteArrayLiteral("application/json") : QByteArrayLiteral("text/plain")});
    }
    try {
        return HttpClient::send(http);
    } catch (const HttpNetworkException& failure) {
        // The network failure's own text, never a generic one.
        throw ApiException(failure.message(), failure.code());
    }
}

// The answer's object: empty for 204, decrypted when it came encrypted.
Json answerOf(const HttpResponse& response, const Request& request) {
    // Tested first, since a 204 has no content to decrypt or parse.
    if (response.status == 204) return Json::object();
    if (!response.header("X-Encrypted-Response-Payload").isNull()) {
        if (!request.responsePrivateKey)
            throw ApiException(QStringLiteral("Chave privada para descriptografar a resposta não encontrada."));
        return ContaDigitalCryptoUtils::decryptResponsePayload(QString::fromUtf8(response.body), *request.responsePrivateKey);
    }
    const std::optional<Json> body = parsed(response.body);
    // A JSON array, a bare number or plain text is refused here even when the status says success.
    if (!body || !body->is_object()) throw ApiException(QStringLiteral("Resposta inválida do servidor."), response.status);
    return *body;
}

// A 401 without this header is an ordinary refusal and ends as an error; with it, `call` reads the
// key set anew and tries again.
bool isKeyError(const HttpResponse& response) {
    return response.status == 401 && !response.header("X-Encrypted-Payload-Error").isNull();
}

// `read` takes a plain or an encrypted answer, `mustBeEncrypted` refuses a plain one, and
// `ignored` looks at the status alone.
enum class Answer { read, mustBeEncrypted, ignored };

// Sends what `build` makes; a refusal for a key the service no longer holds drops the key set
// and sends once more what `build` makes then, so an encrypted body is made for the new key.
// An `ignored` answer is an empty object once its status says the call succeeded.
Json call(const QString& path, const std::function<Request()>& build, Answer answer = Answer::read) {
    try {
        Request request = build();
        HttpResponse response = send(request);
        if (isKeyError(response)) {
            // The key set is dropped before the second build because an encrypted body is made for
            // whichever set is held. `request` is replaced as well, since the answer must be
            // opened with the private key of the request sent last. A second refusal is not
            // retried and becomes an error below.
            ContaDigitalApi::forgetJwks();
            request = build();
            response = send(request);
        }
        if (response.status < 200 || response.status >= 300) throwAnswerError(response, request);
        if (answer == Answer::ignored) return Json::object();
        // Comes before the body is read, so a 204 without the header is refused here too.
        if (answer == Answer::mustBeEncrypted && response.header("X-Encrypted-Response-Payload").isNull())
            throw ApiException(QStringLiteral("Resposta não criptografada pelo servidor."), response.status);
        return answerOf(response, request);
    } catch (const std::exception& failure) {
        // The build runs inside the try as well, so a missing address or a failed encryption is
        // logged like a refused request. The bare `throw` keeps the exception's class, so an
        // incomplete address still reaches the caller as its own type.
        Logger::saveLogFile(QStringLiteral("ContaDigitalApi %1: %2").arg(path, AppException::logTextOf(failure)));
        throw;
    }
}

}  // namespace
}  // namespace conta_digital_api

namespace cd = conta_digital_api;

// The environment is read at each call and not kept, so setting an empty address goes back to
// whatever it holds then.
QString ContaDigitalApi::baseUrl() {
    QMutexLocker lock(&cd::stateMutex);
    if (!cd::configuredBaseUrl.isEmpty()) return cd::configuredBaseUrl;
    return qEnvironmentVariable(kBaseUrlSetting);
}

void ContaDigitalApi::setBaseUrl(const QString& url) {
    QMutexLocker lock(&cd::stateMutex);
    cd::configuredBaseUrl = url;
}

void ContaDigitalApi::forgetJwks() {
    QMutexLocker lock(&cd::stateMutex);
    cd::keySet.reset();
}

void ContaDigitalApi::loadJwks() {
    {
        // The lock ends with this block, before the request goes out: `get` locks the same mutex
        // for the address and would otherwise wait for itself. Two threads that both find no key
        // set may each fetch it, and the later answer stands.
        QMutexLocker lock(&cd::stateMutex);
        if (cd::keySet) return;
    }
    const nlohmann::ordered_json answer = get(QStringLiteral("/jwks_e"), QString());
    // An empty object, which is also what a 204 yields, is not held, so the next encrypted request
    // asks again.
    if (answer.empty()) throw ApiException(cd::kEnvioInseguro);
    QMutexLocker lock(&cd::stateMutex);
    cd::keySet = answer;
}

namespace conta_digital_api {
namespace {
// The key set an encrypted request is made for; without one nothing can be sent safely.
Json heldKeySet() {
    // The caller gets one message whatever the cause; a failed fetch has by then been logged by
    // `call` under "/jwks_e".
    try {
        ContaDigitalApi::loadJwks();
    } catch (const std::exception&) {
        throw ApiException(kEnvioInseguro);
    }
    QMutexLocker lock(&stateMutex);
    // Another thread may have dropped the set between the load and this lock, so it is tested
    // again. A copy is returned, which stays valid once the lock is released.
    if (!keySet) throw ApiException(kEnvioInseguro);
    return *keySet;
}
}  // namespace
}  // namespace conta_digital_api

// Used on its own this has no second try, because only `call` reacts to a refused key.
QString ContaDigitalApi::encryptData(const nlohmann::ordered_json& data) {
    return ContaDigitalCryptoUtils::encryptRequestData(data, cd::heldKeySet());
}

ContaDigitalCryptoUtils::EncryptedRequest ContaDigitalApi::encryptDataWithResponseKey(const nlohmann::ordered_json& data) {
    return ContaDigitalCryptoUtils::encryptRequestDataWithResponseKey(data, cd::heldKeySet());
}

nlohmann::ordered_json ContaDigitalApi::get(const QString& path, const QString& token,
                                            const Api::QueryParameters& queryParameters) {
    // Capturing by reference holds because `call` runs the function before it returns. The fields
    // must be named in the order `Request` declares them.
    return cd::call(path, [&] { return cd::Request{.method = "GET", .path = path, .token = token, .query = queryParameters}; });
}

nlohmann::ordered_json ContaDigitalApi::post(const QString& path, const QString& token, const nlohmann::ordered_json& body,
                                             bool encrypted, bool encryptResponse) {
    // The key for the answer travels with an encrypted body, so `encryptResponse` without
    // `encrypted` changes nothing.
    const bool responseEncrypted = encrypted && encryptResponse;
    return cd::call(
        path,
        [&] {
            cd::Request request{.method = "POST", .path = path, .token = token};
            if (!encrypted) {
                request.body = QByteArray::fromStdString(body.dump());
                return request;
            }
            request.json = false;
            request.headers.append({QByteArrayLiteral("X-Encrypted-Payload"), QByteArrayLiteral("true")});
            if (!responseEncrypted) {
                request.body = encryptData(body).toUtf8();
                return request;
            }
            // Payload and private key are made as a pair. The payload is what goes out, while the
            // key is put in the request's own field, where `answerOf` and `throwAnswerError` look
            // for it.
            const ContaDigitalCryptoUtils::EncryptedRequest sealed = encryptDataWithResponseKey(body);
            request.headers.append({QByteArrayLiteral("X-Encrypt-Response-Payload"), QByteArrayLiteral("true")});
            request.body = sealed.payload.toUtf8();
            request.responsePrivateKey = sealed.privateKey;
            return request;
        },
        responseEncrypted ? cd::Answer::mustBeEncrypted : cd::Answer::read);
}

// The answer is read as in `get`, so an accepted deletion whose body is not a JSON object still
// throws; `remove` is for those.
nlohmann::ordered_json ContaDigitalApi::del(const QString& path, const QString& token) {
    return cd::call(path, [&] { return cd::Request{.method = "DELETE", .path = path, .token = token}; });
}

void ContaDigitalApi::remove(const QString& path, const QString& token) {
    // A cancellation the service accepted is done whatever its body says: reading it would
    // leave a charge cancelled there open here, to be cancelled again and refused as unknown.
    cd::call(path, [&] { return cd::Request{.method = "DELETE", .path = path, .token = token}; }, cd::Answer::ignored);
}
