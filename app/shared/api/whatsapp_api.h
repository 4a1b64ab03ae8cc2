#pragma once

#include <QString>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

// The WhatsApp gateway that sends the store's notifications, over the cloud client: JSON, the
// application's name in Base64 as "X-systemname", no device headers, 40 s for each call.
// The gateway's administrator token (a deployment setting) goes in "Authorization" on the
// "admin/users" calls only; every other call carries the store's own token in "token" (none
// when the caller gives none). A token that would break its header line (a line break or
// another control character) refuses the call before anything is sent, and neither token is
// ever logged. Failures follow the cloud client (api_exception.h). Blocking: run it off the
// user-interface thread.
class WhatsAppApi {
public:
    // The gateway's address (no version segment follows it) and its administrator token.
    static constexpr const char* kBaseUrlSetting = "OSKEL_WHATSAPP_API_URL";
    static constexpr const char* kTokenAdministradorSetting = "OSKEL_WHATSAPP_ADMIN_TOKEN";
    static constexpr int kTimeoutMs = 40000;

    // `nomeAplicacao` gives the application's name at each call.
    explicit WhatsAppApi(std::function<QString()> nomeAplicacao, int timeoutMs = kTimeoutMs)
        : nomeAplicacao_(std::move(nomeAplicacao)), timeoutMs_(timeoutMs) {}

    // GET "session/qr" with the store's token: the answer's "data" object.
    nlohmann::ordered_json get(const QString& token) const;
    // POST of `corpo` to `caminho`: the answer's object ("data" when it has one), an empty one
    // for 204.
    nlohmann::ordered_json post(const QString& caminho, const nlohmann::ordered_json& corpo,
                                const std::optional<QString>& token = std::nullopt) const;
    // DELETE of `caminho`.
    void del(const QString& caminho) const;

private:
    std::function<QString()> nomeAplicacao_;
    int timeoutMs_;
};
