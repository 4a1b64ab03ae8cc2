#pragma once

#include <QString>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/shared/api/api.h"

// Who the company is to the payment-order service when it asks for a token.
struct OrdemPagamentoEmpresa {
    QString nome;
    QString cpfCnpj;
    // The company's customer id with the maker; null when the application holds none.
    QString idCliente;
};

// The client of the maker's payment-order service over the cloud client: version 0, no key
// header, a 15-second time-out and a bearer token held for the process. A call the service
// refuses with 401 gets a new token from "empresa/authenticate" and is repeated, up to three
// times; then the refusal reaches the caller. Failures are the cloud client's exceptions,
// written to the daily log (the path and the message only); a missing base address is a
// DeploymentSettingException, whose setting name only the log reads. Blocking: run it off the
// user-interface thread.
class OrdemPagamentoApi {
public:
    // Environment setting with the service's base address, an https address ending in "/api".
    static constexpr const char* kBaseUrlSetting = "OSKEL_ORDEM_PAGAMENTO_URL";
    static constexpr int kTimeoutMs = 15000;

    // `empresa` is asked each time a token is needed, so it reads the company data then.
    explicit OrdemPagamentoApi(std::function<OrdemPagamentoEmpresa()> empresa, int timeoutMs = kTimeoutMs);

    // The base address: the one set for this process, else the environment setting.
    static QString baseUrl();
    static void setBaseUrl(const QString& url);
    // Forgets the held token, so the next call authenticates first.
    static void forgetToken();

    nlohmann::ordered_json get(const QString& path, int tentativasAutenticacao = 0) const;
    // With a `chaveIdempotencia`, sent in the header "Idempotency-Key": the service answers a
    // repeat of the key with what it made for it the first time, so the request may be sent again.
    nlohmann::ordered_json post(const QString& path, const nlohmann::ordered_json& body,
                                int tentativasAutenticacao = 0, const QString& chaveIdempotencia = QString()) const;
    // A DELETE (named so as `delete` is the language's); once the service accepted it, what
    // it answers is not read.
    void remove(const QString& path, int tentativasAutenticacao = 0) const;
    // Takes a new token for the company; its refusal is not repeated.
    nlohmann::ordered_json autenticar() const;

private:
    nlohmann::ordered_json call(const QString& path, int tentativas,
                                const std::function<nlohmann::ordered_json(const Api&, const Api::Options&)>& send) const;

    std::function<OrdemPagamentoEmpresa()> empresa_;
    int timeoutMs_;
};
