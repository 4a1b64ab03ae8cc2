#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>
#include <nlohmann/json.hpp>

#include "testing/loopback_http_server.h"
#include "testing/stand_ins/recording_double.h"

// The driver companion app's service below its own root on a loopback stand-in (paths below are
// relative to it), stateful as the service is. Every call must carry "Chave" with the main key
// (the driver's location: the consultation key), else 401; all but the token request want the
// bearer token last handed out (expirarToken(n): the next n such calls are refused with 401).
// - POST "Auth/autenticar" {"ids":[],"userRole":"Admin","chave":<main key>} → {"token":"tok-<n>"}.
// - POST "Pedido" keeps the order by its "id" (one without gets "P-<n>"), pendente, and answers
//   it; an id already kept answers 409 {"title"}.
// - PUT "Pedido/finalizarEntrega" {"data":[payments with "idPedido"],"idEntregador"} finishes
//   the orders its payments name, else the driver's one open order (404 when none), and answers
//   the first of them.
// - DELETE "Pedido?id=<id>" removes it (404 when unknown).
// - GET "Pedido/VerificaPedidosEmAberto?cpfCnpj=<x>" or "?idVinculacao=<v>" →
//   {"existePedidoAberto"}: an order neither finished nor removed of that company (without masks)
//   or driver.
// - GET "Pedido/getByIds?ids=a,b" → the kept orders of those ids, in that order, with what
//   reportar gave them (status and payments); removed and unknown ones are left out.
// - POST "Auth/desvincular?id=<v>" → {} (desvinculados lists them).
// - GET "Localizacao/entregador/<v>" → {"lat","lon"}: a few streets from the sandbox shop's
//   corner, a little further on at every call.
// What the test scripted for a method and path comes first, after the key check: the faults
// (an answer wrong, late past the client's 15 s, huge; 204, 426, 500). Thread-safe.
class AppEntregadorServer {
public:
    using json = nlohmann::ordered_json;

    AppEntregadorServer(LoopbackHttpServer& server, QString chave, QString chaveConsulta,
                        QString root = QStringLiteral("/entregador/api/"));

    // "<the server's address><root>", the client's configured address.
    QString url() const { return server_.baseUrl() + root_; }

    // What getByIds reports of order `id` from now on: its status (0 pendente, 1 aceito,
    // 2 finalizado, 3 recusado) and its payments.
    void reportar(const QString& id, int status, const json& formasPagamento = json::array());
    // Every order still pending is accepted by its driver; answers how many were.
    int aceitarPendentes();
    // The next `vezes` calls that want the bearer are refused with 401.
    void expirarToken(int vezes);

    // The order as kept (with its status), none when unknown or removed.
    std::optional<json> pedido(const QString& id) const;
    QStringList removidos() const;
    QStringList desvinculados() const;
    int tokensEmitidos() const;

    void script(const QString& method, const QString& path, const QList<LoopbackResponse>& responses);
    void scriptOnce(const QString& method, const QString& path, const QList<LoopbackResponse>& responses);
    QList<LoopbackRequest> requestsTo(const QString& path = {}) const;
    // A benchmark's thousands of calls are not kept (requestsTo then throws).
    void setRecordRequests(bool record);

    struct State;

private:
    std::shared_ptr<State> state_;
    const LoopbackHttpServer& server_;
    QString root_;
};
