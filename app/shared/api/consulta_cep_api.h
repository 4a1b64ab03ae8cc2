#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include "pkg_utils/http/http_client.h"

// The postal-code (CEP) lookup service.
class IConsultaCepApi {
public:
    virtual ~IConsultaCepApi() = default;
    // Given the 8 digits of a CEP: the answer's object with "logradouro", "complemento",
    // "bairro", "cidade", "uf" and "codigoIbge". Fails as the cloud client does:
    // NoContentException for an empty answer, NotFoundException for 404, ApiException (with its
    // code) for network and other HTTP failures. Blocks: run it off the user-interface thread.
    virtual nlohmann::ordered_json get(const QString& cepDigits) const = 0;
};

class ConsultaCepApi : public IConsultaCepApi {
public:
    // Environment settings of the service's base address (the digits follow it) and key.
    static constexpr const char* kBaseUrlSetting = "OSKEL_CEP_API_URL";
    static constexpr const char* kApiKeySetting = "OSKEL_CEP_API_KEY";
    static constexpr const char* kApiKeyHeader = "Chave";

    // The operator waits on the lookup in an address form: the whole of it, a server that
    // trickles its answer included, ends within this.
    static constexpr int kTimeoutMs = HttpRequest::kTimeoutMs;

    // Empty arguments take the environment settings.
    explicit ConsultaCepApi(QString baseUrl = QString(), QString apiKey = QString(), int timeoutMs = kTimeoutMs);

    nlohmann::ordered_json get(const QString& cepDigits) const override;

private:
    QString baseUrl_;
    QString apiKey_;
    int timeoutMs_;
};
