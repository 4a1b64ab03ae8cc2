#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// The client of the digital-account service, as far as the counter calls it: JSON over HTTPS
// below the configured base address followed by "api/", the account's token as a bearer token,
// connect 5 s and answer 20 s. Failures are raised as ApiException with the HTTP status or the
// network code, and written to the daily log with the path and message only (never the token).
class ContaDigitalApi {
public:
    // Environment setting with the service's address, an https address ending in "/".
    static constexpr const char* kBaseUrlSetting = "OSKEL_CONTA_DIGITAL_URL";
    static constexpr int kConnectTimeoutMs = 5000;
    static constexpr int kTimeoutMs = 20000;

    // The service's address: the one set for this process, else the environment setting.
    static QString baseUrl();
    static void setBaseUrl(const QString& url);

    // A DELETE of `path` ("/faturas/12"); the answer's body is not read.
    static void remove(const QString& path, const QString& token);
};
