#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

// The maker's public application API: JSON over HTTPS, every request with the query parameter
// "appName" (in the address of a GET, in the body's "queryParameters" of a POST) and, unless
// told otherwise, the API token in the header "token". The token is the one held, else the one
// stored in the application's settings, else one obtained from "token/generate" with the token
// secret (DeploymentSettings::kPublicApiTokenSecret), which is then stored; a refused token is
// renewed (at most three times for one call). The token never reaches a log.
namespace OskelApi {

// Environment setting with the API's base address (an https address).
inline constexpr const char* kBaseUrlSetting = "OSKEL_PUBLIC_API_URL";

inline constexpr int kDefaultTimeoutMs = 180000;

struct PostOptions {
    bool withAuthentication = true;
    // Sent in the body's member "queryParameters"; "appName" = "BELTRO" is added unless one is
    // given here.
    QList<QPair<QString, QString>> queryParameters;
    // Each entry becomes one request header: texts as they are, other values as JSON, nulls
    // left out.
    nlohmann::ordered_json headers = nlohmann::ordered_json::object();
    int timeoutMs = kDefaultTimeoutMs;
};

// The base address: the one set for this process, else the environment setting.
QString baseUrl();
void setBaseUrl(const QString& url);

// Forgets the held API token, so the next authenticated request reads the stored one (or
// gets a new one).
void forgetToken();

// Where the token is kept between runs (the application's settings row). `read` answers the
// stored token (empty or none when there is none); `write` replaces it. Without a store, or
// while the store fails (logged), the token lives in memory only.
struct TokenStore {
    std::function<std::optional<QString>()> read;
    std::function<void(const QString&)> write;
};
void setTokenStore(TokenStore store);

// GET <base>/version/app with the query parameters (completed with "appName") in the address;
// the whole answer's JSON object, failing like post.
nlohmann::ordered_json get(const QList<QPair<QString, QString>>& queryParameters = {}, bool withAuthentication = true);

// POST of a JSON body to <base>/<path>. Answers the answer's "data" member when it has one,
// else the whole answer, and an empty object for status 204. Every failure (no network, time-out,
// error status, unreadable answer, missing setting) is written to the daily log and raised as
// ApiException with the operator's message and, where there is one, the network code or the
// HTTP status.
nlohmann::ordered_json post(const QString& path, const nlohmann::ordered_json& body,
                            const PostOptions& options = {});

}  // namespace OskelApi
