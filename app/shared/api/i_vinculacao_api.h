#pragma once

#include <nlohmann/json.hpp>

// The maker's app-linking service, which pairs another of the maker's apps (a kitchen display
// monitor, a driver's app) with this company. Failures reach the caller as the cloud client's exceptions.
class IVinculacaoApi {
public:
    virtual ~IVinculacaoApi() = default;
    // POST "vinculacao-aplicativo" with the body; the answer's object.
    virtual nlohmann::ordered_json post(const nlohmann::ordered_json& body) = 0;
};
