/*
 * Answers the catalogue's calls from one shared State, which tests fill and read through the
 * public methods while the route handler serves requests. A request is recorded first, then
 * checked for its headers, then given a scripted answer if one is waiting, and only then passed to
 * atender(), which matches method and path and reads or changes the state. The static builders at
 * the end make order JSON for postPedido() and touch no state.
 */
#include "testing/stand_ins/catalogo_online/catalogo_online_server.h"

#include <QMap>
#include <QMutex>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>

using json = nlohmann::ordered_json;

struct CatalogoOnlineServer::State {
    // Held by the route handler and by the methods that read or change the collections and the
    // latency below. It is not recursive, so code called under it must not lock again.
    QMutex mutex;
    ScriptedAnswers answers;
    // Sorted by Id, which gives the new-orders list its order and lets it start just past a given
    // Id.
    QMap<qint64, json> elementos;
    // Message to answer with, by decoded order id.
    QHash<QString, QString> recusas;
    QList<json> consumos;
    QStringList cancelados;
    QList<QPair<QString, json>> status;
    QMap<QString, QString> subdominios{{QStringLiteral("lojaocupada"), QString::fromLatin1(CatalogoOnlineServer::kOutraEmpresa)}};
    QStringList cuponsLimpos;
    int latenciaMs = 0;
};

namespace catalogo_online_server {
namespace {

LoopbackResponse jsonAnswer(int status, const json& body) {
    return LoopbackResponse::of(status, QByteArray::fromStdString(body.dump()));
}

LoopbackResponse mensagem(int status, const QString& message) {
    return jsonAnswer(status, json{{"message", message.toStdString()}});
}

// The content type is compared by its start, so "application/json; charset=utf-8" passes. GET and
// DELETE need it as well.
bool autorizado(const LoopbackRequest& request) {
    return request.header("key") == CatalogoOnlineServer::kChave && request.header("X-Api-Version") == "3" &&
           request.header("Content-Type").startsWith("application/json");
}

// Parsing reports failure by a discarded value instead of an exception, so an empty or malformed
// body gives nullopt. A body of JSON null still counts as a body.
std::optional<json> corpo(const LoopbackRequest& request) {
    json body = json::parse(request.body.toStdString(), nullptr, false);
    if (body.is_discarded()) return std::nullopt;
    return body;
}

LoopbackResponse novosPedidos(CatalogoOnlineServer::State& state, qint64 ultimo) {
    json lista = json::array();
    // upperBound leaves out `ultimo` itself: with orders 5, 7 and 9, asking after 7 gives only 9.
    // Nothing is removed, so the same question gets the same orders again.
    for (auto it = state.elementos.upperBound(ultimo); it != state.elementos.end(); ++it) lista.push_back(it.value());
    if (lista.empty()) return LoopbackResponse::of(204);
    return jsonAnswer(200, lista);
}

// A path segment as the client meant it: matched while encoded, so an id holding "/" or "?" stays
// one segment, and decoded when read.
QString segmento(const QRegularExpressionMatch& m) { return QUrl::fromPercentEncoding(m.captured(1).toUtf8()); }

// A missing key and a value that is not text both come out as an empty string, so callers need one
// check for both.
QString textoDe(const json& body, const char* chave) {
    const auto it = body.find(chave);
    return it != body.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

LoopbackResponse registrar(CatalogoOnlineServer::State& state, const LoopbackRequest& request) {
    const std::optional<json> body = corpo(request);
    static const std::vector<std::string> chaves{"Subdominio", "BaseUrl", "CpfCnpj", "Licenca"};
    // The ordered JSON type keeps the keys as they were sent, so comparing the two lists catches a
    // missing, extra or misplaced key at once. An unreadable body or one that is not an object
    // leaves the list empty and fails too, which makes reading *body below valid.
    std::vector<std::string> recebidas;
    if (body && body->is_object())
        for (auto it = body->begin(); it != body->end(); ++it) recebidas.push_back(it.key());
    if (recebidas != chaves) return mensagem(400, QStringLiteral("corpo inválido"));
    const QString sub = textoDe(*body, "Subdominio");
    const QString cpfCnpj = textoDe(*body, "CpfCnpj");
    if (sub.isEmpty()) return mensagem(400, QStringLiteral("Subdominio obrigatório"));
    // The same company may register its sub-domain again and gets 200. Holders are compared as
    // text, so a CNPJ with punctuation differs from its bare digits.
    if (state.subdominios.contains(sub) && state.subdominios.value(sub) != cpfCnpj)
        return jsonAnswer(409, json{{"title", "Subdomínio já cadastrado."}});
    state.subdominios.insert(sub, cpfCnpj);
    return jsonAnswer(200, json{{"Subdominio", sub.toStdString()}, {"CpfCnpj", cpfCnpj.toStdString()}});
}

// `path` as it came, still percent-encoded.
LoopbackResponse atender(CatalogoOnlineServer::State& state, const LoopbackRequest& request, const QString& path) {
    // The sub-domain segment must be there but does not select orders: every store gets the same
    // list.
    static const QRegularExpression novos(QStringLiteral("^integracoes/novosPedidos/[^/]+/ultimoPedidoImportado/(-?\\d+)$"));
    static const QRegularExpression pedido(QStringLiteral("^pedidos/([^/]+)$"));
    // Matching is case-sensitive, so "Pedidos" here and "pedidos" above are different routes.
    static const QRegularExpression status(QStringLiteral("^Pedidos/atualizarStatus/([^/]+)$"));
    static const QRegularExpression disponivel(QStringLiteral("^domains/available/([^/]+)$"));
    static const QRegularExpression dominio(QStringLiteral("^domains/([^/]+)$"));
    static const QRegularExpression cupom(QStringLiteral("^CupomDescontoUso/([^/]+)$"));
    if (request.method == QLatin1String("GET")) {
        const QRegularExpressionMatch m = novos.match(path);
        // Digits too large for 64 bits convert to 0, which lists every order with an Id above 0.
        if (m.hasMatch()) return novosPedidos(state, m.captured(1).toLongLong());
        const QRegularExpressionMatch d = disponivel.match(path);
        if (d.hasMatch()) {
            const QString sub = segmento(d);
            const bool livre = !state.subdominios.contains(sub) || QString::fromUtf8(request.header("subdominio")) == sub;
            return jsonAnswer(200, json{{"available", livre}});
        }
    }
    if (request.method == QLatin1String("POST")) {
        if (path == QLatin1String("domains")) return registrar(state, request);
        const QRegularExpressionMatch m = cupom.match(path);
        if (m.hasMatch()) {
            // Any code is accepted and kept at each call, so a repeated one appears twice.
            state.cuponsLimpos << segmento(m);
            return jsonAnswer(200, json::object());
        }
    }
    if (request.method == QLatin1String("DELETE")) {
        const QRegularExpressionMatch m = dominio.match(path);
        if (m.hasMatch()) {
            const QString sub = segmento(m);
            const std::optional<json> body = corpo(request);
            // An unreadable body counts as an empty CPF/CNPJ, so it ends in 404 for a sub-domain
            // held by a company with one, not in 400.
            const QString cpfCnpj = body && body->is_object() ? textoDe(*body, "CpfCnpj") : QString();
            if (!state.subdominios.contains(sub) || state.subdominios.value(sub) != cpfCnpj)
                return mensagem(404, QStringLiteral("Não encontrado"));
            state.subdominios.remove(sub);
            return jsonAnswer(200, json::object());
        }
    }
    if (request.method == QLatin1String("PUT") && path == QLatin1String("pedidos/consumirEstoque")) {
        const std::optional<json> body = corpo(request);
        if (!body || !body->is_object() || !body->contains("ids")) return mensagem(400, QStringLiteral("ids obrigatório"));
        // Kept as it came, whatever its JSON type; the entries are not compared with the posted
        // orders.
        state.consumos << (*body)["ids"];
        return jsonAnswer(200, json::object());
    }
    if (request.method == QLatin1String("DELETE")) {
        const QRegularExpressionMatch m = pedido.match(path);
        if (m.hasMatch()) {
            const QString id = segmento(m);
            // Refusals are checked before recording, so cancelados() lists only accepted
            // cancellations. An id that was never posted is accepted, and a cancelled order stays
            // in the new-orders list.
            if (state.recusas.contains(id)) return mensagem(422, state.recusas.value(id));
            state.cancelados << id;
            return jsonAnswer(200, json::object());
        }
    }
    if (request.method == QLatin1String("PUT")) {
        const QRegularExpressionMatch m = status.match(path);
        if (m.hasMatch()) {
            const std::optional<json> body = corpo(request);
            // Any valid JSON passes; its content is left for the test to check through
            // statusAtualizados().
            if (!body) return mensagem(400, QStringLiteral("corpo inválido"));
            state.status << qMakePair(segmento(m), *body);
            return jsonAnswer(200, json::object());
        }
    }
    return mensagem(404, QStringLiteral("Não encontrado"));
}

// The Id may be a number or text: 42 and "42" give the same key. Text that is not a number gives
// 0, and an order without "Id" throws.
qint64 idDe(const json& pedido) {
    const json& id = pedido.at("Id");
    return id.is_string() ? QString::fromStdString(id.get<std::string>()).toLongLong() : id.get<qint64>();
}

}  // namespace
}  // namespace catalogo_online_server

CatalogoOnlineServer::CatalogoOnlineServer(LoopbackHttpServer& server, QString baseUrl)
    : state_(std::make_shared<State>()), baseUrl_(std::move(baseUrl)) {
    for (const char* method : {"GET", "POST", "PUT", "DELETE"}) {
        // The handler holds its own share of the state, so it can still answer after this object
        // is destroyed.
        server.routePattern(QString::fromLatin1(method), QStringLiteral("/catalogo/api/v1/(.*)"),
                            [state = state_](const LoopbackRequest& request) {
                                // The path is needed in two forms: decoded for the record and the
                                // scripts, and encoded for atender(), where "a%2Fb" must stay one
                                // segment.
                                const QString bruto = request.captures.value(0);
                                const QString path = QUrl::fromPercentEncoding(bruto.toUtf8());
                                // Recorded before the header check, so requestsTo() also shows
                                // calls that got 401.
                                state->answers.record(request, path);
                                QMutexLocker lock(&state->mutex);
                                LoopbackResponse response;
                                // The header check precedes the script lookup, so a call with a
                                // wrong key does not use up a scripted answer.
                                if (!catalogo_online_server::autorizado(request))
                                    response = catalogo_online_server::mensagem(401, QStringLiteral("Não autorizado"));
                                else if (std::optional<LoopbackResponse> scripted = state->answers.next(request.method, path))
                                    response = *scripted;
                                else
                                    response = catalogo_online_server::atender(*state, request, bruto);
                                // The longer wait wins: with a latency of 50, a scripted delay of
                                // 20000 stays 20000. The delay travels with the response, so the
                                // mutex is not held while it runs.
                                response.delayMs = std::max(response.delayMs, state->latenciaMs);
                                return response;
                            });
    }
}

void CatalogoOnlineServer::setLatencia(int ms) {
    QMutexLocker lock(&state_->mutex);
    state_->latenciaMs = ms;
}

void CatalogoOnlineServer::postPedido(const json& pedido) {
    // The order goes in as JSON text inside a JSON object, so the client must parse twice.
    // postElemento() takes the lock, so this must not.
    postElemento(catalogo_online_server::idDe(pedido), json{{"Pedido", pedido.dump()}});
}

// An element posted with an Id already in use replaces the earlier one.
void CatalogoOnlineServer::postElemento(qint64 id, json elemento) {
    QMutexLocker lock(&state_->mutex);
    state_->elementos.insert(id, std::move(elemento));
}

// The id is given decoded, as "a/b" and not "a%2Fb"; a second call for the same id replaces the
// message.
void CatalogoOnlineServer::recusarCancelamento(const QString& id, const QString& message) {
    QMutexLocker lock(&state_->mutex);
    state_->recusas.insert(id, message);
}

// This and the other readers of the state copy under the lock, so a test can go through the result
// while requests still arrive.
QMap<QString, QString> CatalogoOnlineServer::subdominios() const {
    QMutexLocker lock(&state_->mutex);
    return state_->subdominios;
}

// Overwrites any current holder without the conflict check that POST "domains" makes.
void CatalogoOnlineServer::registrarSubdominio(const QString& subdominio, const QString& cpfCnpj) {
    QMutexLocker lock(&state_->mutex);
    state_->subdominios.insert(subdominio, cpfCnpj);
}

QStringList CatalogoOnlineServer::cuponsLimpos() const {
    QMutexLocker lock(&state_->mutex);
    return state_->cuponsLimpos;
}

QList<json> CatalogoOnlineServer::consumosDeEstoque() const {
    QMutexLocker lock(&state_->mutex);
    return state_->consumos;
}

QStringList CatalogoOnlineServer::cancelados() const {
    QMutexLocker lock(&state_->mutex);
    return state_->cancelados;
}

QList<QPair<QString, json>> CatalogoOnlineServer::statusAtualizados() const {
    QMutexLocker lock(&state_->mutex);
    return state_->status;
}

// The path is the decoded one without "/catalogo/api/v1/", such as "pedidos/42", because that is
// what the handler looks up; requestsTo() follows the same form.
void CatalogoOnlineServer::script(const QString& method, const QString& path, const QList<LoopbackResponse>& responses) {
    state_->answers.script(method, path, responses);
}

void CatalogoOnlineServer::scriptOnce(const QString& method, const QString& path,
                                      const QList<LoopbackResponse>& responses) {
    state_->answers.scriptOnce(method, path, responses);
}

QList<LoopbackRequest> CatalogoOnlineServer::requestsTo(const QString& path) const { return state_->answers.requestsTo(path); }

json CatalogoOnlineServer::linha(const QString& idProduto, const QString& nome, double preco, double quantidade) {
    // The total is the plain product, not rounded to cents: 12.5 times 2 gives 25.
    return {{"IdCarrinhoItem", ("c-" + idProduto).toStdString()},
            {"Produto",
             {{"Id", idProduto.toStdString()},
              {"Codigo", idProduto.toStdString()},
              {"Nome", nome.toStdString()},
              {"Unidade", {{"Nome", "UN"}, {"NumeroCasasDecimais", 0}}},
              {"Preco", preco},
              {"TipoProdutoComposicao", 1}}},
            {"Quantidade", quantidade},
            {"Observacao", nullptr},
            {"Total", preco * quantidade}};
}

json CatalogoOnlineServer::linhaMultissabor(const QString& idProduto, const QList<std::tuple<QString, double, double>>& sabores,
                                           double quantidade, double total) {
    // Starts from a simple line at price 0, whose total of 0 is then replaced. The given total is
    // not checked against the flavours, so a test can choose any pricing rule.
    json l = linha(idProduto, QStringLiteral("Pizza"), 0, quantidade);
    l["Produto"]["TipoProdutoComposicao"] = 2;
    l["Total"] = total;
    json composicoes = json::array();
    // A flavour's name repeats its product id.
    for (const auto& [id, preco, parte] : sabores)
        composicoes.push_back({{"IdProduto", id.toStdString()}, {"Nome", id.toStdString()}, {"Preco", preco}, {"Quantidade", parte}});
    l["Composicoes"] = std::move(composicoes);
    return l;
}

json CatalogoOnlineServer::pedidoDelivery(qint64 id, const json& linha) {
    // Both totals come from the line's "Total", or 0 if it has none, so a line of 25 makes an
    // order of 25. json::array keeps "Itens" an array although it holds a single line.
    return {{"Id", id},
            {"Codigo", QString::number(id).toStdString()},
            {"DataHoraCriadoTz", "2026-05-04T12:00:00.000-03:00"},
            {"Status", "Novo"},
            {"Itens", json::array({linha})},
            {"Cliente",
             {{"Nome", "Ana Souza"},
              {"Telefone", "11999990000"},
              {"CpfCnpj", "529.982.247-25"},
              {"Logradouro", "Rua das Flores"},
              {"Numero", "10"},
              {"Bairro", "Centro"},
              {"Cidade", "São Paulo"},
              {"Cep", "01001-000"},
              {"CodigoCidade", 3550308},
              {"Uf", "SP"}}},
            {"FormaEntrega", {{"Codigo", 0}, {"Nome", "Entrega"}}},
            {"FormaPagamento", {{"Codigo", 1}, {"Nome", "Dinheiro"}}},
            {"CobrancaAntecipada", false},
            {"TotalBruto", linha.value("Total", 0.0)},
            {"Total", linha.value("Total", 0.0)},
            {"Troco", 0},
            {"Observacao", nullptr}};
}

json CatalogoOnlineServer::pedidoMesaComanda(qint64 id, qint64 numero, std::optional<bool> isMesa, const json& linha) {
    // Reuses the delivery order, then drops customer, delivery and payment, so a change to the
    // common fields there reaches these orders too.
    json p = pedidoDelivery(id, linha);
    p.erase("Cliente");
    p.erase("FormaEntrega");
    p.erase("FormaPagamento");
    // With no isMesa the key stays, holding null, which a client can tell from false.
    p["MesaComanda"] = {{"Id", ("mc-" + QString::number(numero)).toStdString()},
                        {"Numero", numero},
                        {"IsMesa", isMesa ? json(*isMesa) : json(nullptr)}};
    return p;
}
