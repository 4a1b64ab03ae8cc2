#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <nlohmann/json.hpp>

// The maker's public application API: JSON over HTTPS, every request with the query parameter
// "appName" and, unless told otherwise, the API token in the header "token". The token is
// obtained from "token/generate" with the token secret (DeploymentSettings::kPublicApiTokenSecret) when none is held, kept for the
// process, and renewed (at most three times for one call) when the service refuses it.
namespace OskelApi {

// Environment setting with the API's base address (an https address).
inline constexpr const char* kBaseUrlSetting = "OSKEL_PUBLIC_API_URL";

inline constexpr int kDefaultTimeoutMs = 180000;

struct PostOptions {
    bool withAuthentication = true;
    // Added to the address; "appName" = "BELTRO" is added unless one is given here.
    QList<QPair<QString, QString>> queryParameters;
    // Each entry becomes one request header: texts as they are, other values as JSON, nulls
    // left out.
    nlohmann::ordered_json headers = nlohmann::ordered_json::object();
    int timeoutMs = kDefaultTimeoutMs;
};

// The base address: the one set for this process, else the environment setting.
QString baseUrl();
void setBaseUrl(const QString& url);

// Forgets the held API token, so the next authenticated request gets a new one.
void forgetToken();

// GET <base>/<path>?appName=BELTRO without authentication; the whole answer's JSON object,
// failing like post.
nlohmann::ordered_json get(const QString& path);

// POST of a JSON body to <base>/<path>. Answers the answer's "data" member when it has one,
// else the whole answer, and an empty object for status 204. Every failure (no network, time-out,
// error status, unreadable answer, missing setting) is written to the daily log and raised as
// ApiException with the operator's message and, where there is one, the network code or the
// HTTP status.
nlohmann::ordered_json post(const QString& path, const nlohmann::ordered_json& body,
                            const PostOptions& options = {});

}  // namespace OskelApi
