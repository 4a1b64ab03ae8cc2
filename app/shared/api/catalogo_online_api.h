#pragma once

#include <QString>
#include <functional>

#include "app/shared/api/i_catalogo_online_api.h"

// The online-catalogue platform over the cloud client: version 1, "X-Api-Version: 3", the
// store's current sub-domain in "subdominio", the platform key in "key" and the
// device-information headers; 15 s for each call. Blocking: run it off the user-interface thread.
// A sub-domain or key that would break its header line (a line break or another control
// character) refuses the call before anything is sent.
class CatalogoOnlineApi : public ICatalogoOnlineApi {
public:
    // Environment settings: the platform's address (the root its version follows) and its key
    // (32 hexadecimal characters).
    static constexpr const char* kBaseUrlSetting = "OSKEL_CATALOGO_ONLINE_API_URL";
    static constexpr const char* kKeySetting = "OSKEL_CATALOGO_ONLINE_API_KEY";
    static constexpr int kTimeoutMs = 15000;

    // `subdominio` gives the store's current sub-domain at each call.
    explicit CatalogoOnlineApi(std::function<QString()> subdominio, int timeoutMs = kTimeoutMs)
        : subdominio_(std::move(subdominio)), timeoutMs_(timeoutMs) {}

    nlohmann::ordered_json get(const QString& caminho) override;
    nlohmann::ordered_json getAll(const QString& caminho) override;
    nlohmann::ordered_json post(const QString& caminho, const std::optional<nlohmann::ordered_json>& corpo) override;
    nlohmann::ordered_json put(const QString& caminho, const nlohmann::ordered_json& corpo) override;
    nlohmann::ordered_json del(const QString& caminho,
                               const std::optional<nlohmann::ordered_json>& corpo = std::nullopt) override;

private:
    std::function<QString()> subdominio_;
    int timeoutMs_;
};
