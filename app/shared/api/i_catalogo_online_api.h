#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

// The store's online-catalogue platform. Failures reach the caller as the cloud client's
// exceptions: ApiException with the answer's "message" entry as its message, the HTTP status
// as its code and the answer's body; NoContentException for an empty answer where one was
// expected; AplicativoDesatualizadoParaSincronizar for 426.
class ICatalogoOnlineApi {
public:
    virtual ~ICatalogoOnlineApi() = default;

    // GET of `caminho` under the platform's address: the answer's object (its "data" when it
    // has one); 204 NoContentException.
    virtual nlohmann::ordered_json get(const QString& caminho) = 0;
    // GET of `caminho` under the platform's address: the answer's array; 204 NoContentException.
    virtual nlohmann::ordered_json getAll(const QString& caminho) = 0;
    // POST of `corpo`, none for a call without a body: the answer's object (its "data" when it
    // has one), an empty object for 204 or an empty answer.
    virtual nlohmann::ordered_json post(const QString& caminho, const std::optional<nlohmann::ordered_json>& corpo) = 0;
    // PUT of `corpo`: the answer's object (its "data" when it has one); 204 NoContentException.
    virtual nlohmann::ordered_json put(const QString& caminho, const nlohmann::ordered_json& corpo) = 0;
    // DELETE, with a body when given: the answer's object.
    virtual nlohmann::ordered_json del(const QString& caminho,
                                       const std::optional<nlohmann::ordered_json>& corpo = std::nullopt) = 0;
};
