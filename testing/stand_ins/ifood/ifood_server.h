#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <nlohmann/json.hpp>

#include "testing/loopback_http_server.h"
#include "testing/stand_ins/recording_double.h"

// The marketplace's merchant API, played by routes below "/ifood/" of a loopback HTTPS stand-in
// (paths below are relative to it). Stateful as the marketplace is:
// - Sign-in: POST "authentication/v1.0/oauth/userCode" (form "clientId" of a test pair) gives a
//   user code and its verifier; POST "authentication/v1.0/oauth/token" checks "clientId",
//   "clientSecret" and "grantType" in that order, then takes "authorizationCode" with
//   "authorizationCodeVerifier" (the code the test authorised) or "refreshToken" (the one in
//   use: both tokens rotate, and a spent refresh token is refused with 401 and an "error").
// - Every other call must carry "Authorization: Bearer" and the access token in use, else 401;
//   expirar(n) has the next n such calls refused so, whatever they carry.
// - Merchants: "merchant/v1.0/merchants", ".../{id}" and ".../{id}/status" answer what the test set;
//   "catalog/v2.0/merchants/{id}/catalogs" the merchant's catalogues, and the rest of the
//   merchant's catalogue below it (setVersaoCatalogo, catalogoV2).
// - Events: GET "order/v1.0/events:polling" answers the unacknowledged events of the merchants
//   in "x-polling-merchants" (204 when none); POST "order/v1.0/events/acknowledgment" takes
//   [{"id"}] and drops them, and the lists are kept.
// - Orders: GET "order/v1.0/orders/{id}" answers the order the test set (404 "OrderNotFound"
//   otherwise); POST ".../confirm", ".../readyToPickup", ".../dispatch" and
//   ".../requestCancellation" (202, each posting its status event) and
//   "order/v1.0/disputes/{id}/accept|reject" (202); their bodies are kept.
// What the test scripted for a method and path comes first (the faults: 204, 401, 403, 404,
// 409, 422, 429, 5xx, held answers).
class IFoodServer {
public:
    // The application's two client pairs as the sandbox and the tests deploy them, and the
    // CNPJ that selects the second.
    static constexpr const char* kClientIdProducao = "6a4b3c2d-1e0f-4a9b-8c7d-6e5f4a3b2c1d";
    static constexpr const char* kClientSecretProducao =
        "p0r0d0u0c0a0o0s0e0c0r0e0t0p0r0d0u0c0a0o0s0e0c0r0e0t0p0r0d0u0c0a0o0s0e0c0r0e0t0p0r0d0u0c0a0o0s0e0c0r";
    static constexpr const char* kClientIdHomologacao = "0f1e2d3c-4b5a-4968-8776-a5b4c3d2e1f0";
    static constexpr const char* kClientSecretHomologacao =
        "h0o0m0o0l0o0g0a0c0a0o0s0e0c0r0e0t0h0o0m0o0l0o0g0a0c0a0o0s0e0c0r0e0t0h0o0m0o0l0o0g0a0c0a0o0s0e0c0r0e";
    static constexpr const char* kCnpjHomologacao = "99888777000166";
    static constexpr const char* kMerchantId = "merchant-aurora";

    IFoodServer(LoopbackHttpServer& server, QString baseUrl);

    // "<baseUrl>/ifood", the client's configured address.
    QString url() const { return baseUrl_ + QStringLiteral("/ifood"); }

    // The pair in use, and the next pair a refresh hands out is made from `refresh`.
    void setTokens(const QString& accessToken, const QString& refreshToken);
    QString accessToken() const;
    QString refreshToken() const;
    // How many refreshes were answered with a new pair.
    int refreshes() const;
    // The next `vezes` authenticated calls are refused with 401.
    void expirar(int vezes);
    // The authorisation code the operator received for the last user code; the token request
    // that brings it with that code's verifier gets a new pair.
    void autorizarCodigo(const QString& authorizationCode);
    // Every user code is authorised with this code, as an operator who always completes the
    // portal's step (the sandbox's "AUTH-OK"); the right verifier is still required.
    void autorizarSempre(const QString& authorizationCode);

    // The account's merchants ({"id", "name", "corporateName"}), one's details and its status list.
    void setMerchants(const nlohmann::ordered_json& merchants);
    void setMerchantDetails(const QString& merchantId, const nlohmann::ordered_json& details);
    void setMerchantStatus(const QString& merchantId, const nlohmann::ordered_json& status);
    // GET "catalog/v2.0/merchants/{id}/catalogs": the merchant's catalogues ([] when none set).
    void setCatalogs(const QString& merchantId, const nlohmann::ordered_json& catalogs);
    // The merchant's catalogue below "catalog/v2.0/merchants/{id}/" (ifood_catalogo_v2.h): its
    // version ("v1" until POST "version/upgrade?cleanMigration=true"), categories of the
    // catalogues set above, products, option groups and links, as {"version", "upgrades",
    // "categories", "products", "optionGroups"}.
    void setVersaoCatalogo(const QString& merchantId, const QString& versao);
    nlohmann::ordered_json catalogoV2(const QString& merchantId) const;
    // The next request of `method` to `path` is answered as usual, but held until the test
    // lets it go (LoopbackHttpServer::releaseHeldAnswers).
    void reterProxima(const QString& method, const QString& path);
    // Deleted products keep being listed, as a marketplace behind its own deletions.
    void produtosVoltam(bool voltam);

    // An event for a merchant, as polling hands it out ("id" made when absent).
    void postEvent(const QString& merchantId, nlohmann::ordered_json event);
    // A PLACED or CANCELLED event of an order, with a fresh id.
    void postStatusEvent(const QString& merchantId, const QString& orderId, const QString& fullCode);
    // Every acknowledgment's body, in order.
    QList<nlohmann::ordered_json> acknowledgments() const;

    // Orders as the marketplace writes them, one per kind of case the intake meets, with the id
    // given: a delivery by the shop's staff paid in cash with change for 100 (amounts as
    // integers), a delivery by the marketplace's couriers with two online payments, a benefit
    // split between the marketplace and the shop and additional fees, a takeout at the pick-up
    // area, a table order, a dine-in order, and a pizza of `sabores` flavours (items "P<id>",
    // flavours "<letter><composition id>", prices that leave cents to share out).
    enum class Pedido { entregaDinheiro, entregaOnline, retirada, mesa, consumoNoLocal };
    static nlohmann::ordered_json pedido(Pedido tipo, const QString& id);
    static nlohmann::ordered_json pedidoPizza(const QString& id, int sabores);

    // The order GET "order/v1.0/orders/{id}" answers, under its "id".
    void setOrder(const nlohmann::ordered_json& order);
    // Whether a cancellation request is refused (CANCELLATION_REQUEST_FAILED) instead of
    // granted (CANCELLED).
    void recusarCancelamentos(bool recusar);

    // Every answer waits at least this long, as the marketplace across the internet.
    void setLatencia(int ms);

    void script(const QString& method, const QString& path, const QList<LoopbackResponse>& responses);
    void scriptOnce(const QString& method, const QString& path, const QList<LoopbackResponse>& responses);
    QList<LoopbackRequest> requestsTo(const QString& path = {}) const;

    // What the routes share; opaque outside the double.
    struct State;

private:
    std::shared_ptr<State> state_;
    QString baseUrl_;
};
