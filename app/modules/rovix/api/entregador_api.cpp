/*
 * Sends JSON requests to the driver-app service, each through a client built for that one request
 * from the deployment settings and the token held here. The get, getAll, post, put and del calls
 * hand their request as a callback to TokenRenewal, which can run it again after calling
 * autenticar(). The token passes between calls by shared state alone: autenticar() stores it and
 * the next client built picks it up.
 */
#include "app/modules/rovix/api/entregador_api.h"

#include <functional>

#include "app/shared/api/token_renewal.h"
#include "pkg_utils/utils/deployment_settings.h"

namespace entregador_api {
namespace {

using Json = nlohmann::ordered_json;

// One token for the process, sent with the driver-app key and with the consultation key alike.
TokenRenewal::HeldToken heldToken;

QString setting(const char* name) { return QString::fromUtf8(DeploymentSettings::required(name)); }

// The client of one call, with the token held when it starts.
Api api(bool usarChaveConsulta = false) {
    Api client;
    client.baseAddress = setting(EntregadorApi::kBaseUrlSetting);
    client.keyHeaderName = QStringLiteral("Chave");
    client.keyValue = setting(usarChaveConsulta ? EntregadorApi::kConsultaKeySetting : EntregadorApi::kKeySetting);
    // Read anew for each client. A client kept across a renewal would repeat the request with the
    // refused token, which is why the callbacks below call api() inside their bodies.
    client.bearerToken = heldToken.get();
    return client;
}

Api::Options options() {
    Api::Options o;
    o.timeoutMs = EntregadorApi::kTimeoutMs;
    return o;
}

Json renewing(int tentativas, const std::function<Json()>& call) {
    return TokenRenewal::renewing(tentativas, call, [] { EntregadorApi::autenticar(); });
}

}  // namespace
}  // namespace entregador_api

namespace EntregadorApi {

namespace e = entregador_api;

nlohmann::ordered_json autenticar() {
    const nlohmann::ordered_json body{
        {"ids", nlohmann::ordered_json::array()}, {"userRole", "Admin"}, {"chave", e::setting(kKeySetting).toStdString()}};
    // Posted directly and not through renewing(), which would answer a refused authentication with
    // another authentication.
    const nlohmann::ordered_json answer = e::api().post(QStringLiteral("Auth/autenticar"), body, e::options());
    e::heldToken.set(TokenRenewal::tokenOf(answer));
    return answer;
}

void forgetToken() {
    e::heldToken.set(std::nullopt);
}

nlohmann::ordered_json get(const QString& path, const Api::QueryParameters& queryParameters, bool usarChaveConsulta,
                           int tentativasAutenticacao) {
    return e::renewing(tentativasAutenticacao, [&] {
        Api::Options o = e::options();
        o.queryParameters = queryParameters;
        return e::api(usarChaveConsulta).get(path, o);
    });
}

nlohmann::ordered_json getAll(const Api::QueryParameters& queryParameters, int tentativasAutenticacao) {
    return e::renewing(tentativasAutenticacao, [&] {
        return e::api().getAll(QStringLiteral("Pedido/getByIds"), queryParameters, e::options());
    });
}

nlohmann::ordered_json post(const QString& path, const std::optional<nlohmann::ordered_json>& data,
                            int tentativasAutenticacao) {
    return e::renewing(tentativasAutenticacao, [&] { return e::api().post(path, data, e::options()); });
}

nlohmann::ordered_json put(const nlohmann::ordered_json& body, int tentativasAutenticacao) {
    return e::renewing(tentativasAutenticacao,
                       [&] { return e::api().put(QStringLiteral("Pedido/finalizarEntrega"), body, e::options()); });
}

void del(const QString& path, int tentativasAutenticacao) {
    e::renewing(tentativasAutenticacao, [&] {
        e::api().delWithoutAnswer(path, e::options());
        // The callback's type asks for a Json; this empty one is dropped by del().
        return nlohmann::ordered_json();
    });
}

}  // namespace EntregadorApi
