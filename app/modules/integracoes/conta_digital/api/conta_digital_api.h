#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include "app/shared/api/api.h"
#include "app/shared/utils/conta_digital_crypto_utils.h"

// The client of the digital-account service: JSON over HTTPS below the configured address
// followed by "api/", the account's token as a bearer token (none when empty), connect 5 s and
// answer 20 s. Payment data travels as compact JWE for the service's published key; an answer
// can come encrypted for this device's response key. A request refused because it was made for
// a key the service no longer holds is made again, once, for the key set read anew. Failures
// are ApiException with the service's message (or the status's default) and the status, the
// network failure's own message, or DadosEmpresaIncompletoException for an incomplete address;
// each is written to the daily log with the path and message only (never the token or a body).
// Blocking: run it off the user-interface thread.
class ContaDigitalApi {
public:
    // Environment setting with the service's address, an https address ending in "/".
    static constexpr const char* kBaseUrlSetting = "OSKEL_CONTA_DIGITAL_URL";
    static constexpr int kConnectTimeoutMs = 5000;
    static constexpr int kTimeoutMs = 20000;

    // The service's address: the one set for this process, else the environment setting.
    static QString baseUrl();
    static void setBaseUrl(const QString& url);

    static nlohmann::ordered_json get(const QString& path, const QString& token,
                                      const Api::QueryParameters& queryParameters = {});
    // With `encrypted` the body travels as JWE; with `encryptResponse` too, the answer must come
    // encrypted for the response key sent with it.
    static nlohmann::ordered_json post(const QString& path, const QString& token, const nlohmann::ordered_json& body,
                                       bool encrypted = false, bool encryptResponse = false);
    static nlohmann::ordered_json del(const QString& path, const QString& token);
    // A DELETE of `path` ("/faturas/12") whose answer is not read.
    static void remove(const QString& path, const QString& token);

    // Reads the service's key set ("/jwks_e") unless it is held.
    static void loadJwks();
    // Drops the held key set, so the next encrypted request reads it anew.
    static void forgetJwks();
    static QString encryptData(const nlohmann::ordered_json& data);
    static ContaDigitalCryptoUtils::EncryptedRequest encryptDataWithResponseKey(const nlohmann::ordered_json& data);
};
