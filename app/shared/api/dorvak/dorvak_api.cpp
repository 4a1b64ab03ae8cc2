/*
 * Signs the requests to the tax-data service and turns its error answers into exceptions. The
 * constructor loads the stored token; from then on request sends through the base class, whose
 * hook onBeforeRequest adds the headers the caller left out, and a refusal may reload the token
 * and send once more. The mutex guards the token and the device's name, and is released while the
 * token or name source runs. The resources hold only a reference, so the client must outlive them.
 */
#include "app/shared/api/dorvak/dorvak_api.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <QDateTime>

#include "app/shared/api/dorvak/carga_inicial_resource.h"
#include "app/shared/api/dorvak/classificacoes_fiscais_resource.h"
#include "app/shared/api/dorvak/dashboard_resource.h"
#include "app/shared/api/dorvak/integracoes_resource.h"
#include "app/shared/api/dorvak/produtos_resource.h"
#include "app/shared/api/dorvak/sincronizacoes_resource.h"
#include "pkg_utils/utils/deployment_settings.h"

namespace dorvak_api {
namespace {

// Header names are compared without regard to case, as in HTTP: a caller's "SSO" counts as "sso".
bool hasHeader(const HttpHeaders& headers, const QByteArray& name) {
    for (const auto& header : headers)
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// A string gives its bare content, without the quotes dump would add; other values give their JSON
// text, so 5 reads "5".
QString textOf(const nlohmann::ordered_json& value) {
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString::fromStdString(value.dump());
}

}  // namespace
}  // namespace dorvak_api

DorvakApi::DorvakApi(Fontes fontes) : fontes_(std::move(fontes)) {
    try {
        const QString stored = fontes_.tokenArmazenado ? fontes_.tokenArmazenado() : QString();
        // Blank text counts as no token, but a token is kept exactly as stored, spaces around it
        // included.
        if (!stored.trimmed().isEmpty()) token_ = stored;
    } catch (...) {
        // Kept rather than thrown, so the client can still be built; request rethrows it before
        // anything is sent.
        falhaLeitura_ = std::current_exception();
    }
}

QString DorvakApi::frontUrl() { return QString::fromUtf8(DeploymentSettings::required(kFrontUrlSetting)); }

bool DorvakApi::configurado() { return !qEnvironmentVariableIsEmpty(kBaseUrlSetting) && !qEnvironmentVariableIsEmpty(kSecretSetting); }

QString DorvakApi::baseAddress() const { return QString::fromUtf8(DeploymentSettings::required(kBaseUrlSetting)); }

std::optional<QString> DorvakApi::integrationToken() const {
    QMutexLocker lock(&mutex_);
    return token_;
}

void DorvakApi::setIntegrationToken(const std::optional<QString>& token) {
    QMutexLocker lock(&mutex_);
    token_ = token;
}

bool DorvakApi::recarregarToken() {
    const QString stored = fontes_.tokenArmazenado ? fontes_.tokenArmazenado() : QString();
    QMutexLocker lock(&mutex_);
    // Blank settings never clear the token in use. An unchanged token gives false, which spares a
    // repeat that would carry the same token.
    if (stored.trimmed().isEmpty() || stored == token_) return false;
    token_ = stored;
    return true;
}

// Signs the text as given: for a request that is the Base64 "sso" itself, not the JSON within. The
// 32 bytes of SHA-256 become the 64 digits.
QString DorvakApi::generateSig(const QString& text) {
    const QByteArray key = DeploymentSettings::required(kSecretSetting);
    const QByteArray data = text.toUtf8();
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.constData(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.constData()),
         data.size(), mac, &length);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(mac), static_cast<int>(length)).toHex());
}

QString DorvakApi::ssoOf(const nlohmann::ordered_json& content) {
    return QString::fromLatin1(QByteArray::fromStdString(content.dump()).toBase64());
}

QString DorvakApi::getNomeDispositivoPdv() {
    {
        // Held only for the look at the cached name, so a slow lookup below does not block other
        // threads that need the token.
        QMutexLocker lock(&mutex_);
        if (nomeDispositivo_ && !nomeDispositivo_->trimmed().isEmpty()) return *nomeDispositivo_;
    }
    std::optional<QString> found;
    try {
        if (fontes_.nomeDispositivo) found = fontes_.nomeDispositivo();
    } catch (const std::exception&) {
        // The lookup is a nicety: the application's name serves until it succeeds.
    }
    QMutexLocker lock(&mutex_);
    if (found && !found->trimmed().isEmpty()) nomeDispositivo_ = found;
    if (!nomeDispositivo_) nomeDispositivo_ = QString::fromLatin1(kNomePadrao);
    return *nomeDispositivo_;
}

ProdutosResource DorvakApi::produtos() { return ProdutosResource(*this); }
SincronizacoesResource DorvakApi::sincronizacoes() { return SincronizacoesResource(*this); }
ClassificacoesFiscaisResource DorvakApi::classificacoesFiscais() { return ClassificacoesFiscaisResource(*this); }
IntegracoesResource DorvakApi::integracoes() { return IntegracoesResource(*this); }
CargaInicialResource DorvakApi::cargaInicial() { return CargaInicialResource(*this); }
DashboardResource DorvakApi::dashboard() { return DashboardResource(*this); }

qint64 DorvakApi::agoraMs() const { return fontes_.agoraMs ? fontes_.agoraMs() : QDateTime::currentMSecsSinceEpoch(); }

BaseHttpRequest DorvakApi::onBeforeRequest(BaseHttpRequest request) {
    // Token and clock are read once, so the header and its signature speak of the same moment.
    const std::optional<QString> token = integrationToken();
    const qint64 now = agoraMs();
    const QString sso = ssoOf({{"token", token ? nlohmann::ordered_json(token->toStdString()) : nlohmann::ordered_json()},
                               {"timestamp", now}});
    // Each header is checked by itself: a caller who signed still gets the device's name added.
    if (!dorvak_api::hasHeader(request.headers, "sso")) request.headers.append({QByteArrayLiteral("sso"), sso.toLatin1()});
    if (!dorvak_api::hasHeader(request.headers, "sig"))
        request.headers.append({QByteArrayLiteral("sig"), generateSig(sso).toLatin1()});
    if (!dorvak_api::hasHeader(request.headers, "nomeDispositivoPdv"))
        request.headers.append({QByteArrayLiteral("nomeDispositivoPdv"), getNomeDispositivoPdv().toUtf8()});
    return request;
}

BaseHttpResponse DorvakApi::request(const QString& path, HttpMethod method, const HttpHeaders& headers, const HttpBody& data) {
    if (falhaLeitura_) std::rethrow_exception(falhaLeitura_);
    BaseHttpResponse response = BaseHttp::request(path, method, headers, data);
    // A request its caller signed carries that signature; only the client's own are renewed.
    if (response.statusCode == 401 && !dorvak_api::hasHeader(headers, "sso") && recarregarToken())
        response = BaseHttp::request(path, method, headers, data);
    return response;
}

// The message is sought in a fixed order: a plain text body, "message", the first of "errors",
// then the whole object as JSON. An empty body, a list or a number falls through to the general
// text with the status.
void DorvakApi::onResponseError(const BaseHttpResponse& response) {
    const nlohmann::ordered_json& body = response.data;
    if (body.is_string()) throw HttpException(dorvak_api::textOf(body), response.statusCode);
    if (body.is_object()) {
        if (const auto message = body.find("message"); message != body.end())
            throw HttpException(dorvak_api::textOf(*message), response.statusCode);
        if (const auto errors = body.find("errors"); errors != body.end()) {
            // For an object the first entry is the first one in the answer's text, as ordered_json
            // keeps that order; {"ncm":"x","nome":"y"} gives "x". Empty or other shapes become
            // null and fail the string test.
            const nlohmann::ordered_json first =
                errors->is_object() && !errors->empty() ? errors->begin().value()
                : errors->is_array() && !errors->empty() ? errors->front()
                                                         : nlohmann::ordered_json();
            // An AppException without the status, so a handler of HttpException does not catch it.
            if (!first.is_string()) throw AppException(QStringLiteral("Resposta de erro do serviço fiscal em formato inesperado."));
            throw HttpException(dorvak_api::textOf(first), response.statusCode);
        }
        throw HttpException(dorvak_api::textOf(body), response.statusCode);
    }
    throw HttpException(QStringLiteral("O serviço fiscal respondeu com o erro HTTP %1.").arg(response.statusCode),
                        response.statusCode);
}

