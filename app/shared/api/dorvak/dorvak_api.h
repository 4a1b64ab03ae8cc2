#pragma once

#include <QMutex>
#include <QString>
#include <exception>
#include <functional>
#include <optional>

#include "app/shared/api/dorvak/base_http.h"

class CargaInicialResource;
class ClassificacoesFiscaisResource;
class DashboardResource;
class IntegracoesResource;
class ProdutosResource;
class SincronizacoesResource;

// The tax-data service's client: every request carries "sso" (Base64 of {"token","timestamp"}
// with the integration token, null when there is none), its HMAC-SHA-256 signature "sig" under
// the service's signing secret, and this device's name in "nomeDispositivoPdv". A 401 makes it
// read the stored token again and, when that gave a new one, repeat the request once, newly
// signed. Requests whose caller signs them itself keep their "sso" and "sig". The service's
// end points are reached through the resources it hands out, each bound to this client, so
// every caller signs with the one token.
class DorvakApi : public BaseHttp {
public:
    // Environment settings: the service's address (scheme and host) and its signing secret
    // (50 characters).
    static constexpr const char* kBaseUrlSetting = "OSKEL_DORVAK_API_URL";
    static constexpr const char* kSecretSetting = "OSKEL_DORVAK_SIGNING_SECRET";
    // The service's web front end (scheme and host), which the browser opens.
    static constexpr const char* kFrontUrlSetting = "OSKEL_DORVAK_FRONT_URL";
    static QString frontUrl();
    // Whether this installation carries the service's address and signing secret, without
    // which no request can be made (the front end may still be opened).
    static bool configurado();
    // Until this device's name is known, the application's.
    static constexpr const char* kNomePadrao = "BELTRO";

    struct Fontes {
        // The integration token stored in the tax-data settings (empty when none); may throw.
        std::function<QString()> tokenArmazenado;
        // This device's name among the company's devices; none while it is not known.
        std::function<std::optional<QString>()> nomeDispositivo;
        // Milliseconds since 1970 (the injectable clock).
        std::function<qint64()> agoraMs;
    };

    // Reads the stored token now; a failure to read it fails every request with that error.
    explicit DorvakApi(Fontes fontes);

    BaseHttpResponse request(const QString& path, HttpMethod method, const HttpHeaders& headers = {},
                             const HttpBody& data = {}) override;

    // 64 lower-case hexadecimal digits: HMAC-SHA-256 of the text under the signing secret.
    static QString generateSig(const QString& text);
    // The "sso" value of `content` (a JSON object): Base64 of its compact text.
    static QString ssoOf(const nlohmann::ordered_json& content);
    QString getNomeDispositivoPdv();

    std::optional<QString> integrationToken() const;
    void setIntegrationToken(const std::optional<QString>& token);
    // True when the settings now hold a token other than the one in use, which becomes it.
    bool recarregarToken();
    // The client's clock, in milliseconds since 1970.
    qint64 agoraMs() const;

    // A new resource bound to this client on each call; it holds nothing of its own.
    ProdutosResource produtos();
    SincronizacoesResource sincronizacoes();
    ClassificacoesFiscaisResource classificacoesFiscais();
    IntegracoesResource integracoes();
    CargaInicialResource cargaInicial();
    DashboardResource dashboard();

protected:
    QString baseAddress() const override;
    BaseHttpRequest onBeforeRequest(BaseHttpRequest request) override;
    [[noreturn]] void onResponseError(const BaseHttpResponse& response) override;

private:
    Fontes fontes_;
    std::exception_ptr falhaLeitura_;
    mutable QMutex mutex_;
    std::optional<QString> token_;
    std::optional<QString> nomeDispositivo_;
};
