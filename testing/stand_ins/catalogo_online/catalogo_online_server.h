#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "testing/loopback_http_server.h"
#include "testing/stand_ins/recording_double.h"

// The store's online-catalogue platform, played by routes below "/catalogo/api/v1/" of a
// loopback HTTPS stand-in (paths below are relative to it). Every call must carry "key" with
// kChave, "X-Api-Version: 3" and JSON declared in "Content-Type", else 401; each request is
// kept, "subdominio" with it. Stateful as the platform is:
// - Orders, kept by their "Id": GET "integracoes/novosPedidos/<sub>/ultimoPedidoImportado/<n>"
//   answers [{"Pedido": "<order JSON text>"}] of the orders above n in Id order, 204 when none.
// - PUT "pedidos/consumirEstoque" keeps the body's "ids".
// - DELETE "pedidos/<id>" answers {} (422 {"message"} for an order the test refused to cancel).
// - PUT "Pedidos/atualizarStatus/<id>" keeps {"status"}.
// - Sub-domains, each registered to a company's CPF/CNPJ ("lojaocupada" to another company
//   from the start): GET "domains/available/<s>" answers {"available"}, true when nobody holds
//   s or the caller does (its "subdominio" header names s); POST "domains" takes the keys
//   "Subdominio", "BaseUrl", "CpfCnpj" and "Licenca" in that order (else 400) and answers the
//   registration, 409 when another company holds it; DELETE "domains/<s>" with {"CpfCnpj"}
//   withdraws it, 404 when it is not that company's.
// - POST "CupomDescontoUso/<code>" clears the coupon's count of uses (the codes are kept).
// An order id, a sub-domain and a coupon code are one path segment, matched encoded and read
// decoded.
// What the test scripted for a method and path comes first (the faults: 426, 500, a delay
// past the client's 15 s, 204).
class CatalogoOnlineServer {
public:
    using json = nlohmann::ordered_json;

    // 32 hexadecimal characters, as the installation deploys the platform key.
    static constexpr const char* kChave = "c47a10910e0b4d5e9f8a7b6c5d4e3f21";

    CatalogoOnlineServer(LoopbackHttpServer& server, QString baseUrl);

    // "<baseUrl>/catalogo/api/", the client's configured address (it adds "v1/").
    QString url() const { return baseUrl_ + QStringLiteral("/catalogo/api/"); }

    // An order the platform hands out, kept by its "Id" (an integer or a text of digits).
    void postPedido(const json& pedido);
    // An element of the new-orders list exactly as given, at Id `id`: the faults of a list
    // (no "Pedido", "Pedido" null, a "Pedido" that is not JSON text).
    void postElemento(qint64 id, json elemento);
    // Every answer waits at least this long, as the platform across the internet.
    void setLatencia(int ms);
    // DELETE of that order answers 422 with `message`.
    void recusarCancelamento(const QString& id, const QString& message);

    // The company each sub-domain is registered to.
    QMap<QString, QString> subdominios() const;
    void registrarSubdominio(const QString& subdominio, const QString& cpfCnpj);
    // The codes whose count of uses was cleared, in order.
    QStringList cuponsLimpos() const;
    // The CPF/CNPJ that holds "lojaocupada".
    static constexpr const char* kOutraEmpresa = "11.222.333/0001-81";

    // The "ids" of each stock-reservation call, in order.
    QList<json> consumosDeEstoque() const;
    // The orders cancelled, in order.
    QStringList cancelados() const;
    // Each status update as (order id, body).
    QList<QPair<QString, json>> statusAtualizados() const;

    void script(const QString& method, const QString& path, const QList<LoopbackResponse>& responses);
    void scriptOnce(const QString& method, const QString& path, const QList<LoopbackResponse>& responses);
    QList<LoopbackRequest> requestsTo(const QString& path = {}) const;

    // Orders as the platform writes them. A catalogue order delivered to the address, paid in
    // cash on delivery, of one line; a digital-menu order for table (isMesa true), tab (false)
    // or neither (none) `numero`, of one line.
    static json pedidoDelivery(qint64 id, const json& linha);
    static json pedidoMesaComanda(qint64 id, qint64 numero, std::optional<bool> isMesa, const json& linha);
    // A line of `quantidade` units of product `idProduto` at `preco`, its total theirs.
    static json linha(const QString& idProduto, const QString& nome, double preco, double quantidade);
    // A multi-flavour line: `sabores` as (product id, unit price, share of a unit), `quantidade`
    // whole units, the platform's `total`.
    static json linhaMultissabor(const QString& idProduto, const QList<std::tuple<QString, double, double>>& sabores,
                                 double quantidade, double total);

    struct State;

private:
    std::shared_ptr<State> state_;
    QString baseUrl_;
};
