#pragma once

#include "app/shared/api/i_vinculacao_api.h"

// The maker's app-linking service over the cloud client: version 1, the linking key in the
// header "Chave", the device-information headers. Blocking: run it off the user-interface
// thread. Failures are the cloud client's exceptions.
class VinculacaoApi : public IVinculacaoApi {
public:
    // Environment settings: the service's address (an https address ending in "/api/") and
    // its key (32 Base64 characters).
    static constexpr const char* kBaseUrlSetting = "OSKEL_VINCULACAO_API_URL";
    static constexpr const char* kKeySetting = "OSKEL_VINCULACAO_API_KEY";

    // The service may take long to pair: connect, send and receive each wait this long.
    static constexpr int kTimeoutMs = 180000;

    explicit VinculacaoApi(int timeoutMs = kTimeoutMs) : timeoutMs_(timeoutMs) {}

    nlohmann::ordered_json post(const nlohmann::ordered_json& body) override;

private:
    int timeoutMs_;
};
