#pragma once

#include <QString>
#include <optional>
#include <nlohmann/json.hpp>

#include "app/shared/api/api.h"

// The client of the maker's driver-app service over the cloud client: version 0, the
// driver-app key in "Chave" (or the consultation key, for the driver's location), a bearer
// token held for the process and a 15-second time-out. A call refused with 401 gets a new
// token from "Auth/autenticar" and is repeated, up to three times; then the refusal reaches
// the caller. Failures are the cloud client's exceptions. Blocking: run it off the
// user-interface thread.
namespace EntregadorApi {

// Environment settings: the service's address (an https address ending in "/api/"), its key
// and its consultation key (64 hexadecimal characters each).
inline constexpr const char* kBaseUrlSetting = "OSKEL_APP_ENTREGADOR_API_URL";
inline constexpr const char* kKeySetting = "OSKEL_APP_ENTREGADOR_API_KEY";
inline constexpr const char* kConsultaKeySetting = "OSKEL_APP_ENTREGADOR_API_CHAVE_CONSULTA";
inline constexpr int kTimeoutMs = 15000;

// Takes a new token with the driver-app key; its refusal is not repeated. The answer.
nlohmann::ordered_json autenticar();
// Forgets the held token, so the next call authenticates first.
void forgetToken();

nlohmann::ordered_json get(const QString& path, const Api::QueryParameters& queryParameters = {},
                           bool usarChaveConsulta = false, int tentativasAutenticacao = 0);
// GET "Pedido/getByIds": the orders of the ids given in the query.
nlohmann::ordered_json getAll(const Api::QueryParameters& queryParameters, int tentativasAutenticacao = 0);
// Without data the request goes without a body.
nlohmann::ordered_json post(const QString& path, const std::optional<nlohmann::ordered_json>& data,
                            int tentativasAutenticacao = 0);
// PUT "Pedido/finalizarEntrega".
nlohmann::ordered_json put(const nlohmann::ordered_json& body, int tentativasAutenticacao = 0);
// DELETE (named so as `delete` is the language's); the answer is not read.
void del(const QString& path, int tentativasAutenticacao = 0);

}  // namespace EntregadorApi
