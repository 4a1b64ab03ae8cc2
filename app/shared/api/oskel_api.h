#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// The maker's public application API. Only the plain GET and POST the update check and the
// usage report need live here so far; the cloud clients complete it (token handling, the
// default device-information headers) on the same transport.
namespace OskelApi {

// Environment setting with the API's base address (an https address).
inline constexpr const char* kBaseUrlSetting = "OSKEL_PUBLIC_API_URL";

// The base address: the one set for this process, else the environment setting.
QString baseUrl();
void setBaseUrl(const QString& url);

// GET <base>/<path>?appName=BELTRO; the answer's JSON object for status 200. Other statuses
// raise AppException with the status; network failures pass on as HttpNetworkException.
nlohmann::ordered_json get(const QString& path);

// POST of a JSON body to <base>/<path>?appName=BELTRO, answering like get. Each entry of
// `headers` becomes one request header: texts as they are, other values as JSON, nulls left
// out.
nlohmann::ordered_json post(const QString& path, const nlohmann::ordered_json& body,
                            const nlohmann::ordered_json& headers = nlohmann::ordered_json::object());

}  // namespace OskelApi
