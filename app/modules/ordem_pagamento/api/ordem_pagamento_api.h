#pragma once

#include <QString>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/shared/api/api_exception.h"
#include "pkg_utils/http/http_client.h"

// Who the company is to the payment-order service when it asks for a token.
struct OrdemPagamentoEmpresa {
    QString nome;
    QString cpfCnpj;
    // The company's customer id with the maker; null when the application holds none.
    QString idCliente;
};

// The client of the maker's payment-order service: JSON over HTTPS below the configured base
// address, a 15-second time-out and a bearer token held for the process. A call the service
// refuses as unauthorised gets a new token from "empresa/authenticate" and is repeated, up to
// three times; then the refusal reaches the caller. Every failure is written to the daily log
// (the path and the message only) and raised as ApiException with the HTTP status or the
// network code; a missing base address is a DeploymentSettingException, whose setting name
// only the log reads.
class OrdemPagamentoApi {
public:
    // Environment setting with the service's base address, an https address ending in "/api".
    static constexpr const char* kBaseUrlSetting = "OSKEL_ORDEM_PAGAMENTO_URL";
    static constexpr int kTimeoutMs = 15000;
    static constexpr int kMaxAutenticacoes = 3;

    // `empresa` is asked each time a token is needed, so it reads the company data then.
    explicit OrdemPagamentoApi(std::function<OrdemPagamentoEmpresa()> empresa);

    // The base address: the one set for this process, else the environment setting.
    static QString baseUrl();
    static void setBaseUrl(const QString& url);
    // Forgets the held token, so the next call authenticates first.
    static void forgetToken();

    nlohmann::ordered_json get(const QString& path) const;
    nlohmann::ordered_json post(const QString& path, const nlohmann::ordered_json& body) const;
    // A DELETE (named so as `delete` is the language's); what the service answers on success
    // is not read.
    void remove(const QString& path) const;
    // Takes a new token for the company; its refusal is not repeated.
    nlohmann::ordered_json autenticar() const;

private:
    // The answer of a successful call, repeated after a new token while it is refused.
    HttpResponse call(const QByteArray& method, const QString& path, const nlohmann::ordered_json* body) const;
    nlohmann::ordered_json novoToken() const;

    std::function<OrdemPagamentoEmpresa()> empresa_;
};
