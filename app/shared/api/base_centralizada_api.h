#pragma once

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/shared/api/api.h"

// The client of the company's centralised base, served either by the maker's cloud or by the
// sync server on the shop's network. Every call picks the address from the device's state,
// carries the cloud key in "Chave", the device-information headers and the bearer token,
// which the client obtains by itself and renews when a call is refused with 401 (three new
// tokens at most for one call). Writes are refused before any request while the device reads
// the cloud because its local server failed. Failures are the cloud client's exceptions (api.h).
// Blocking: run it off the user-interface thread.
namespace BaseCentralizadaApi {

// Environment settings: the cloud's address (an https address ending in "/api/"), the cloud
// key (64 hexadecimal characters) and, optionally, the local server's port.
inline constexpr const char* kBaseUrlSetting = "OSKEL_BASE_CENTRALIZADA_API_URL";
inline constexpr const char* kKeySetting = "OSKEL_BASE_CENTRALIZADA_API_KEY";
inline constexpr const char* kPortaServidorLocalSetting = "OSKEL_SERVIDOR_LOCAL_PORTA";
inline constexpr int kPortaServidorLocal = 5185;
inline constexpr int kTimeoutVersaoServidorLocalMs = 5000;
// Every call to the local server gives up connecting after this: a machine on the shop's
// network that is off or unplugged drops the handshake, and waiting for the call's own 180 s
// would hold a write-through save (and its operator) that long.
inline constexpr int kTimeoutConexaoServidorLocalMs = 3000;
inline constexpr const char* kCaminhoAutenticacao = "usuarios/autenticar";

inline const QString kMensagemSomenteLeitura = QStringLiteral(
    "A sincronização está em modo somente leitura. Algumas operações não podem ser realizadas até "
    "restabelecer a conexão com o Servidor Local.");

// What the client reads of the device at each call.
struct Estado {
    // The centralised base runs on the shop's network, not in the cloud.
    bool redeLocal = false;
    // The local server's address; "localhost" when empty.
    QString ipServidorLocal;
    // The local server failed twice in a row: reads go to the cloud, writes are refused.
    bool modoNuvemReadOnly = false;
    QString idDispositivo;
    // The company's CPF/CNPJ, which its token is requested with; empty when the company data
    // cannot be loaded.
    QString cpfCnpjEmpresa;
};

// The shell tells the client where the device stands whenever that changes (calls run on
// workers, so they read this copy, never the stores); until then, a cloud company without a
// device or company data.
void setEstado(const Estado& estado);
// The local server answered again: the cycle tells the client at once, on its own worker,
// rather than waiting for the shell to pass the counter on. Until the shell publishes a
// writable state, a read-only one it publishes is its counter from before the reset and is not
// taken, so the reset and the state it gives are seen in one order.
void liberarModoSomenteLeitura();

nlohmann::ordered_json get(const QString& path, int tentativasAutenticacao = 0);
nlohmann::ordered_json getAll(const QString& path, const Api::QueryParameters& queryParameters = {},
                              int tentativasAutenticacao = 0);
nlohmann::ordered_json post(const QString& path, const std::optional<nlohmann::ordered_json>& data = std::nullopt,
                            bool ignorarCheckReadOnly = false, int tentativasAutenticacao = 0);
// A record's insert by the sync cycle: the centralised base answers a repeat with 409, which
// the cycle counts as sent, so it travels on a kept connection instead of a new one each time.
// The cycle reads nothing of the answer: 204, or 200 with an object, is sent.
void postRepetivel(const QString& path, const nlohmann::ordered_json& data, int tentativasAutenticacao = 0);
nlohmann::ordered_json postAll(const QString& path, const nlohmann::ordered_json& list, int tentativasAutenticacao = 0);
nlohmann::ordered_json put(const QString& path, const nlohmann::ordered_json& data, int tentativasAutenticacao = 0);
// `body` is a JSON-patch document; the answer is an array.
nlohmann::ordered_json patch(const QString& path, const nlohmann::ordered_json& body, int tentativasAutenticacao = 0);
// DELETE (named so as `delete` is the language's), with no body.
nlohmann::ordered_json del(const QString& path, int tentativasAutenticacao = 0);

// Requests a new bearer token for the company and keeps it. Without a device id: the zero id
// while the device is read-only, else the device's own. A refusal is never repeated.
QString gerarToken(const std::optional<QString>& idDispositivo = std::nullopt);
void setBearerToken(const std::optional<QString>& token);
std::optional<QString> bearerToken();

// The local server's API version ("version"), "1.0.0" when it names none; always asked of the
// local server, within 5 seconds, without renewing the token.
QString getApiVersionServidorLocal();
// "http://<ip or localhost>:<port>/api/".
QString urlRedeLocal();
// The cloud's address followed by "v1", handed to the online catalogue as this company's base.
QString baseUrlNuvem();

// How long each call waits for its answer, Api::kDefaultTimeoutMs until set: a test of a base
// that never answers sees the time-out without waiting minutes for it.
void setTimeoutMs(int ms);

// Raises kMensagemSomenteLeitura while the device is read-only.
void verificarModoSomenteLeitura(bool modoNuvemReadOnly);

}  // namespace BaseCentralizadaApi
