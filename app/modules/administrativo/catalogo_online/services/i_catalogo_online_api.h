#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// The store's online-catalogue platform as the sale's services reach it, whatever the
// centralised base. Failures reach the caller as ApiException: the answer's "message" entry
// as its message and the HTTP status as its code when the platform answered one.
class ICatalogoOnlineApi {
public:
    virtual ~ICatalogoOnlineApi() = default;

    // PUT of `corpo` at `caminho` under the platform's address; the platform's answer.
    virtual nlohmann::ordered_json put(const QString& caminho, const nlohmann::ordered_json& corpo) = 0;
};
