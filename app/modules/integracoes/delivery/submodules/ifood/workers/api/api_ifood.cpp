/*
 * Sends authenticated requests to the marketplace and handles its sign-in and token renewal. A
 * request takes the current token from the settings, resolves its path and query, and is sent with
 * retries for time-outs, 429 and 5xx answers. A 401 renews the token under a process-wide lock and
 * sends the request once more; other refusals become exceptions carrying text for the operator.
 * Sign-in goes a simpler way, as form posts without a bearer token: first a user code, then its
 * exchange for a token pair, which later refreshes replace.
 */
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood.h"

#include <QMutex>
#include <QUrl>

#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/services/configuracao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_credenciais.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_exceptions.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_interceptor.h"
#include "app/shared/time/espera_no_relogio.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/utils/deployment_settings.h"

namespace api_ifood {

const QString kTokenPath = QStringLiteral("/authentication/v1.0/oauth/token");

QByteArray verbo(ApiIFoodMethod method) {
    switch (method) {
        case ApiIFoodMethod::get: return "GET";
        case ApiIFoodMethod::post: return "POST";
        case ApiIFoodMethod::put: return "PUT";
        case ApiIFoodMethod::patch: return "PATCH";
        case ApiIFoodMethod::del: return "DELETE";
    }
    return "GET";
}

// Gives an empty string for a missing or non-text field, so comparisons against known codes simply
// fail to match.
QString texto(const nlohmann::ordered_json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? QString::fromStdString(found->get<std::string>()) : QString();
}

// Never throws: a blank body gives null and malformed JSON gives a discarded value. Neither is an
// object, so the error readers see both as carrying no error.
nlohmann::ordered_json corpo(const HttpResponse& response) {
    if (response.body.trimmed().isEmpty()) return nullptr;
    return nlohmann::ordered_json::parse(response.body.constData(), response.body.constData() + response.body.size(),
                                         nullptr, false);
}

}  // namespace api_ifood

// Has three outcomes: nullopt when the body has no "error", a pair of empty texts when "error" is
// not an object, and otherwise its code and message, either of which may be empty.
std::optional<std::pair<QString, QString>> ApiIFood::erroDe(const HttpResponse& response) {
    const nlohmann::ordered_json body = api_ifood::corpo(response);
    if (!body.is_object()) return std::nullopt;
    const auto error = body.find("error");
    if (error == body.end()) return std::nullopt;
    if (!error->is_object()) return std::pair{QString(), QString()};
    return std::pair{api_ifood::texto(*error, "code"), api_ifood::texto(*error, "message")};
}

namespace api_ifood {

QString descricao(const HttpResponse& response) {
    return QStringLiteral("A requisição ao iFood falhou com o status %1 %2.").arg(response.status).arg(response.reasonPhrase);
}

bool repetivel(int status) { return status == 429 || (status >= 500 && status <= 599); }

// Turns a refusal into the most specific exception it can. Without an "error" in the body only the
// status line is reported; with one, status and code or message pick the text, and anything
// unmatched falls through to the status line plus the marketplace's message.
[[noreturn]] void lancarErro(const HttpResponse& response) {
    const std::optional<std::pair<QString, QString>> erro = ApiIFood::erroDe(response);
    if (!erro) throw ApiIFoodException(descricao(response), response);
    const auto& [code, message] = *erro;
    const int status = response.status;
    if (status == 409 && code.toLower() == QLatin1String("conflict"))
        throw ApiIFoodException(QStringLiteral("Dado já foi cadastrado no iFood.\nVerifique se não está tentando "
                                               "sincronizar dados com a mesma descrição.\n") + message,
                                response);
    if (status == 400 && message.toLower().contains(QLatin1String("is being concurrently modified")))
        throw ApiIFoodException(descricao(response).remove(QLatin1Char('\n')) + u' ' + message, response);
    // Comes before the general NotFound case: a 404 with that code and this message must raise the
    // catalogue's own exception type, which callers can tell apart.
    if (status == 404 && message.toLower().contains(QLatin1String("catalog not found")))
        throw ApiIFoodCatalogNotFoundException(response);
    if (status == 404 && code == QLatin1String("NotFound")) throw ApiIFoodNotFoundException();
    if (status == 400 && code == QLatin1String("OrderExceededCancellationDeadline"))
        throw ApiIFoodException(QStringLiteral("O prazo para cancelamento foi excedido."), response);
    if (status == 404 && code == QLatin1String("OrderNotFound"))
        throw ApiIFoodException(QStringLiteral("O pedido solicitado não foi encontrado."), response);
    if (status == 400 && code == QLatin1String("400 BAD_REQUEST"))
        throw ApiIFoodException(QStringLiteral("O pedido já foi cancelado antes."), response);
    if (status == 403 && code == QLatin1String("Forbidden"))
        throw ApiIFoodException(QStringLiteral("O usuário está sem permissão para acessar este recurso."), response);
    throw ApiIFoodException(descricao(response) + u' ' + message, response);
}

// The path with each variable put in as one segment: a "/", "?" or "#" in an id cannot
// change the resource.
QString resolverPath(QString path, const QList<QPair<QString, QString>>& variables) {
    // Replaces the first occurrence of each name, so an id "a/b" goes in as "a%2Fb". A null value
    // or a name absent from the path throws, rather than sending a request to a half-filled
    // address; an empty but non-null value is accepted.
    for (const auto& [name, value] : variables) {
        const qsizetype at = path.indexOf(name);
        if (value.isNull() || at < 0) throw ApiIFoodUnexpectedException();
        path.replace(at, name.size(), QString::fromLatin1(QUrl::toPercentEncoding(value)));
    }
    return path;
}

// Pairs ("a", "1") and ("b", "x y") give "?a=1&b=x%20y"; no parameters give an empty string,
// without a stray "?".
QString query(const QList<QPair<QString, QString>>& parameters) {
    QStringList parts;
    for (const auto& [name, value] : parameters)
        parts << QString::fromLatin1(QUrl::toPercentEncoding(name)) + u'=' +
                     QString::fromLatin1(QUrl::toPercentEncoding(value));
    return parts.isEmpty() ? QString() : u'?' + parts.join(u'&');
}

// Removes the header whatever its letter case before appending, so a caller's "authorization"
// takes the place of the bearer header instead of travelling beside it.
void substituirHeader(HttpHeaders& headers, const QByteArray& name, const QByteArray& value) {
    headers.removeIf([&](const auto& header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
    headers.append(qMakePair(name, value));
}

const QString kFalhaAutenticacao = QStringLiteral("Não foi possível realizar a autenticação.");

// A sign-in request: a plain form POST, without the bearer token or the interceptor.
HttpResponse postarFormulario(const QString& path, QList<QPair<QString, QString>> form) {
    ApiIFoodHttpRequest request;
    request.method = "POST";
    request.url = ApiIFoodCredenciais::apiUrl() + path;
    request.form = std::move(form);
    return HttpClient::send(request.toHttpRequest());
}

// The texts of `keys` of a 200 answer whose "type" (or "verificationUrl") is a text and
// "expiresIn" an integer; none for anything else.
std::optional<QStringList> camposDe(const HttpResponse& response, const QList<const char*>& keys, const char* outroTexto) {
    const nlohmann::ordered_json body = corpo(response);
    // Only 200 will do here, although the callers let any 2xx status through to this point; a 201
    // therefore ends as their authentication failure.
    if (response.status != 200 || !body.is_object()) return std::nullopt;
    const auto ehTexto = [&body](const char* key) { return body.contains(key) && body[key].is_string(); };
    if (!ehTexto(outroTexto) || !body.contains("expiresIn") || !body["expiresIn"].is_number_integer()) return std::nullopt;
    QStringList values;
    for (const char* key : keys) {
        // One missing or empty text rejects the whole answer, so callers may index the result by
        // the position of each key without checking its size.
        if (!ehTexto(key) || texto(body, key).isEmpty()) return std::nullopt;
        values << texto(body, key);
    }
    return values;
}

// A sign-in failure with an answer: the marketplace's error, else the client's description.
[[noreturn]] void lancarFalhaDeEntrada(const HttpResponse& response) {
    if (const std::optional<std::pair<QString, QString>> erro = ApiIFood::erroDe(response))
        throw ApiIFoodException(erro->first + QStringLiteral(" - ") + erro->second, response);
    throw ApiIFoodException(descricao(response), response);
}

// One lock for the whole process, not one per ApiIFood, because separate instances can have the
// same token refused at the same time.
QMutex& renovacao() {
    static QMutex instance;
    return instance;
}

}  // namespace api_ifood

ApiIFood::ApiIFood(std::shared_ptr<ConfiguracaoIFoodService> configuracao, Limites limites)
    : configuracao_(std::move(configuracao)), limites_(limites) {}

// Reads the settings again on each call and passes them through comTokenRenovado, so a renewed
// pair is picked up even when storing it failed.
ConfiguracaoIFoodDto ApiIFood::getAuthConfig() const {
    std::optional<ConfiguracaoIFoodDto> config = configuracao_->get();
    if (!config) throw ApiIFoodConfigurationException();
    return configuracao_->comTokenRenovado(std::move(*config));
}

// Prepares the request once, then loops until an answer is accepted or an exception leaves the
// loop. The JSON returned is null for an empty body, and a plain string when the options ask for
// text.
nlohmann::ordered_json ApiIFood::execute(ApiIFoodMethod method, const QString& path,
                                         const ApiIFoodRequestOptions& options) const {
    ApiIFoodHttpRequest request;
    QString resolvido;
    QString tokenUsado;
    try {
        const ConfiguracaoIFoodDto config = getAuthConfig();
        tokenUsado = config.accessToken;
        request.headers.append(qMakePair(QByteArray("Authorization"), "Bearer " + tokenUsado.toUtf8()));
        // Runs after the bearer header is added, so the caller's headers win over it.
        for (const auto& [name, value] : options.adicionalHeaders) api_ifood::substituirHeader(request.headers, name, value);
        resolvido = api_ifood::resolverPath(path, options.pathVariables);
        request.method = api_ifood::verbo(method);
        request.url = ApiIFoodCredenciais::apiUrl() + resolvido + api_ifood::query(options.queryString);
        request.json = options.data;
    } catch (const ApiIFoodConfigurationException&) {
        // Missing settings and deployment failures keep their own types, so the caller can tell
        // what to put right; other failures while preparing, such as an unresolved path variable,
        // become the unexpected exception.
        throw;
    } catch (const DeploymentSettingException&) {
        throw;
    } catch (const std::exception&) {
        throw ApiIFoodUnexpectedException();
    }
    HttpRequest http = request.toHttpRequest();
    http.connectTimeoutMs = limites_.connectMs;
    http.timeoutMs = limites_.timeoutMs;

    // The same prepared request goes out on each attempt. The last attempt throws before the
    // pause, so with kTentativas at 3 the waits read would be kEsperasMs[0] and kEsperasMs[1];
    // raising the count needs a wait for each added attempt.
    for (int tentativa = 0;; ++tentativa) {
        HttpResponse response;
        try {
            response = HttpClient::send(http);
        } catch (const HttpNetworkException& failure) {
            // A time-out leaves the response at status 0, which the check below retries. Other
            // network failures end the call at once.
            if (failure.failure() != HttpNetworkFailure::TimedOut) throw ApiIFoodException(failure.text());
        }
        if (response.status == 0 || api_ifood::repetivel(response.status)) {
            // A time-out has no answer to report, so the interceptor is told only of real ones.
            if (response.status != 0) ApiIFoodInterceptor::onError(request, response);
            if (tentativa == kTentativas - 1)
                throw ApiIFoodTimeoutException(response.status != 0 ? std::optional(response) : std::nullopt);
            EsperaNoRelogio::pausar(kEsperasMs[tentativa]);
            continue;
        }
        // Success is 200 to 202. The remaining 2xx statuses are raised as errors further down, so
        // a 204 without a body gives "204 - " and its reason phrase.
        if (response.status >= 200 && response.status <= 202) {
            // Returned before parsing, so text that is not JSON does not count as unreadable.
            if (options.respostaEmTexto) return QString::fromUtf8(response.body).toStdString();
            nlohmann::ordered_json body = api_ifood::corpo(response);
            if (body.is_discarded())
                throw ApiIFoodException(QStringLiteral("O iFood enviou uma resposta que não pôde ser lida."), response);
            return body;
        }
        if (response.status >= 200 && response.status <= 299) {
            const std::optional<std::pair<QString, QString>> erro = ApiIFood::erroDe(response);
            throw ApiIFoodException(erro ? erro->first + QStringLiteral(" - ") + erro->second
                                         : QString::number(response.status) + QStringLiteral(" - ") + response.reasonPhrase,
                                    response);
        }
        ApiIFoodInterceptor::onError(request, response);
        // This code sits at the top level of the body, not under "error", which is why erroDe is
        // not used for it.
        if (response.status == 422) {
            const nlohmann::ordered_json body = api_ifood::corpo(response);
            if (body.is_object() && api_ifood::texto(body, "code") == QLatin1String("DISPUTE_ALREADY_HAS_A_SETTLEMENT"))
                throw ApiIFoodResendException();
        }
        if (response.status == 401 && options.generateNewTokenOnError) {
            // Passes the token this request carried, so renovar can tell whether it has been
            // replaced in the meantime.
            renovar(tokenUsado);
            ApiIFoodRequestOptions reenvio = options;
            // The resolved path no longer holds the variable names, and resolving them again would
            // throw. The query is not part of that path, so it stays in the options and is added
            // anew.
            reenvio.pathVariables.clear();
            // Limits the renewal to one: a second 401 goes on to lancarErro instead of recursing.
            reenvio.generateNewTokenOnError = false;
            return execute(method, resolvido, reenvio);
        }
        api_ifood::lancarErro(response);
    }
}

// Renews once for all threads refused with the same token. If two requests fail with token A, the
// first swaps it for B; the second, waiting on the lock, then reads B, sees that it differs from A
// and returns it without another refresh. The settings must be read after the lock is taken, or
// the second would still see A.
ApiIFoodToken ApiIFood::renovar(const QString& tokenRecusado) const {
    QMutexLocker lock(&api_ifood::renovacao());
    const ConfiguracaoIFoodDto config = getAuthConfig();
    if (config.accessToken != tokenRecusado) return {config.accessToken, config.refreshToken};
    return refreshToken(config);
}

ApiIFoodToken ApiIFood::refreshToken(const ConfiguracaoIFoodDto& config) const {
    // Outside the try, so a refused refresh reaches the caller; only a failure to store the new
    // pair is logged and passed over, as the token itself is already usable.
    const ApiIFoodToken token = ApiIFoodToken::refresh(config.refreshToken);
    try {
        configuracao_->guardarTokenRenovado(config.refreshToken, token.accessToken, token.refreshToken);
    } catch (const std::exception& e) {
        // The pair stays in memory and goes out on the next requests; a later one stores it.
        Logger::saveLogFile(e);
    }
    return token;
}

// Trades the refresh token for a new pair. Network failures, refusals and incomplete answers all
// raise AtualizacaoTokenException, so callers can tell a failed renewal from an ordinary request
// error.
ApiIFoodToken ApiIFoodToken::refresh(const QString& refreshToken) {
    const ApiIFoodCredenciais::ParCliente par = ApiIFoodCredenciais::par();
    HttpResponse response;
    try {
        response = api_ifood::postarFormulario(api_ifood::kTokenPath,
                                               {{QStringLiteral("clientId"), par.clientId},
                                                {QStringLiteral("clientSecret"), par.clientSecret},
                                                {QStringLiteral("grantType"), QStringLiteral("refresh_token")},
                                                {QStringLiteral("refreshToken"), refreshToken}});
    } catch (const HttpNetworkException&) {
        throw AtualizacaoTokenException(QStringLiteral("Não foi possível autenticar novamente o aplicativo."));
    }
    if (response.status < 200 || response.status > 299) {
        if (const std::optional<std::pair<QString, QString>> erro = ApiIFood::erroDe(response))
            throw AtualizacaoTokenException(erro->first + QStringLiteral(" - ") + erro->second, response);
        throw AtualizacaoTokenException(QStringLiteral("Não foi possível autenticar novamente o aplicativo."), response);
    }
    const std::optional<QStringList> campos = api_ifood::camposDe(response, {"accessToken", "refreshToken"}, "type");
    if (!campos) throw AtualizacaoTokenException(api_ifood::kFalhaAutenticacao);
    return {campos->at(0), campos->at(1)};
}

// First step of the sign-in. The verifier in the result has to be kept and given to
// ApiIFoodToken::get along with the code the operator obtains.
ApiIFoodUserCode ApiIFoodUserCode::get() {
    const ApiIFoodCredenciais::ParCliente par = ApiIFoodCredenciais::par();
    HttpResponse response;
    try {
        response = api_ifood::postarFormulario(QStringLiteral("/authentication/v1.0/oauth/userCode"),
                                               {{QStringLiteral("clientId"), par.clientId}});
    } catch (const HttpNetworkException& failure) {
        throw ApiIFoodException(failure.text());
    }
    if (response.status < 200 || response.status > 299) api_ifood::lancarFalhaDeEntrada(response);
    // The order of the keys fixes the order of the fields returned below; "verificationUrl" is
    // checked but not returned.
    const std::optional<QStringList> campos = api_ifood::camposDe(
        response, {"userCode", "authorizationCodeVerifier", "verificationUrlComplete"}, "verificationUrl");
    if (!campos) throw ApiIFoodException(api_ifood::kFalhaAutenticacao);
    return {campos->at(0), campos->at(1), campos->at(2)};
}

// Second step: exchanges the operator's authorization code, with the verifier from the same user
// code, for the first token pair.
ApiIFoodToken ApiIFoodToken::get(const ApiIFoodUserCode& userCode, const QString& authorizationCode) {
    ApiIFoodCredenciais::ParCliente par;
    try {
        par = ApiIFoodCredenciais::par();
    } catch (const ApiIFoodCredenciaisNaoCarregadasException&) {
        // Credentials that are not loaded show here as a plain authentication failure, whereas
        // refresh and the user code let that exception through.
        throw ApiIFoodException(api_ifood::kFalhaAutenticacao);
    }
    HttpResponse response;
    try {
        response = api_ifood::postarFormulario(api_ifood::kTokenPath,
                                               {{QStringLiteral("clientId"), par.clientId},
                                                {QStringLiteral("clientSecret"), par.clientSecret},
                                                {QStringLiteral("grantType"), QStringLiteral("authorization_code")},
                                                {QStringLiteral("authorizationCode"), authorizationCode},
                                                {QStringLiteral("authorizationCodeVerifier"), userCode.authorizationCodeVerifier}});
    } catch (const HttpNetworkException& failure) {
        throw ApiIFoodException(failure.text());
    }
    // Tested before the general failure, so a mistyped code gets its own message rather than the
    // marketplace's error text.
    if (response.status == 401) throw ApiIFoodException(QStringLiteral("Código de autorização inválido."), response);
    if (response.status < 200 || response.status > 299) api_ifood::lancarFalhaDeEntrada(response);
    const std::optional<QStringList> campos = api_ifood::camposDe(response, {"accessToken", "refreshToken"}, "type");
    if (!campos) throw ApiIFoodException(api_ifood::kFalhaAutenticacao);
    return {campos->at(0), campos->at(1)};
}
