#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// The maps provider's geocoding web API, reached by path and query under its address. A
// failure of the request itself reaches the caller as ApiException; an answer with a body is
// returned whatever its HTTP status, since the body's "status" says whether it worked.
class IGeoLocalizacaoApi {
public:
    virtual ~IGeoLocalizacaoApi() = default;
    virtual nlohmann::ordered_json get(const QString& caminho) = 0;
};
