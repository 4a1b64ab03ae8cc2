#pragma once

#include <QString>
#include <nlohmann/json.hpp>

// The maps provider's geocoding web API, reached by path and query under its address. The
// answer's "status" says whether the lookup worked; a failed request or an error status reaches
// the caller as the cloud client's exceptions.
class IGeoLocalizacaoApi {
public:
    virtual ~IGeoLocalizacaoApi() = default;
    virtual nlohmann::ordered_json get(const QString& caminho) = 0;
};
