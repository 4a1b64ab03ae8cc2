#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// The maker's public application API. Only the plain GET the update check needs lives here
// so far; the cloud clients complete it (token handling, POST) on the same transport.
namespace OskelApi {

// Environment setting with the API's base address (an https address).
inline constexpr const char* kBaseUrlSetting = "OSKEL_PUBLIC_API_URL";

// The base address: the one set for this process, else the environment setting.
QString baseUrl();
void setBaseUrl(const QString& url);

// GET <base>/<path>?appName=BELTRO; the answer's JSON object for status 200. Other statuses
// raise AppException with the status; network failures pass on as HttpNetworkException.
nlohmann::ordered_json get(const QString& path);

}  // namespace OskelApi
