/*
 * Serves a driver app's HTTP API from memory, with one handler registered for four methods under
 * the root. A request is recorded, checked for its key, offered to the scripted answers, checked
 * for its token and then dispatched by atender. The handlers and the test-side methods share one
 * State, guarded by its mutex. The helpers that take a State lock nothing themselves, so their
 * caller must already hold that mutex.
 */
#include "testing/stand_ins/app_entregador/app_entregador_server.h"

#include <QMap>
#include <QMutex>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

using json = nlohmann::ordered_json;

// Held through a shared_ptr by both the server object and its route handlers. The mutex covers
// every field except answers, which is used with the mutex released.
struct AppEntregadorServer::State {
    mutable QMutex mutex;
    ScriptedAnswers answers;
    QString chave;
    QString chaveConsulta;
    // Only the latest token is kept, so issuing a new one invalidates the one before. Empty until
    // the first successful authentication.
    QString token;
    int tokens = 0;
    int expirar = 0;
    // Counts only the orders that came without an id and numbers their "P-<n>".
    int novos = 0;
    // Orders by id, in the order they came; a removed one keeps its place, marked.
    QList<json> pedidos;
    QStringList removidos;
    QStringList desvinculados;
    // Location calls answered so far, by driver.
    QMap<QString, int> posicoes;
};

namespace app_entregador_server {
namespace {

constexpr int kFinalizado = 2;

LoopbackResponse jsonAnswer(int status, const json& body) {
    return LoopbackResponse::of(status, QByteArray::fromStdString(body.dump()));
}

LoopbackResponse mensagem(int status, const char* texto) { return jsonAnswer(status, json{{"title", texto}}); }

// Gives an empty string when the value is not an object, the key is absent or its value is not a
// string. An order sent with "id": 7 therefore counts as having no id.
QString texto(const json& objeto, const char* chave) {
    const auto it = objeto.is_object() ? objeto.find(chave) : objeto.end();
    return it != objeto.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// A CPF/CNPJ without its mask, letters kept (an alphanumeric CNPJ).
QString semMascara(QString valor) { return valor.remove(QRegularExpression(QStringLiteral("[^0-9A-Za-z]"))).toUpper(); }

// The pointer leads into s.pedidos: use it under the lock and before anything is appended to the
// list, which may move its elements.
json* achar(AppEntregadorServer::State& s, const QString& id) {
    for (json& p : s.pedidos)
        if (texto(p, "id") == id && !s.removidos.contains(id)) return &p;
    return nullptr;
}

// Only status 2 closes an order; 0, 1, 3 or a missing status leave it open.
bool aberto(const AppEntregadorServer::State& s, const json& p) {
    return !s.removidos.contains(texto(p, "id")) && p.value("status", 0) != kFinalizado;
}

QString parametro(const LoopbackRequest& request, const QString& nome) {
    return QUrlQuery(request.query).queryItemValue(nome, QUrl::FullyDecoded);
}

LoopbackResponse autenticar(AppEntregadorServer::State& s, const LoopbackRequest& request) {
    // With exceptions turned off, malformed JSON gives a discarded value, which the is_object test
    // below turns into a 401.
    const json corpo = json::parse(request.body.toStdString(), nullptr, false);
    // "ids" must be present and be an empty array: when missing it defaults to null, which differs
    // from an array and is refused.
    if (!corpo.is_object() || corpo.value("ids", json()) != json::array() || texto(corpo, "userRole") != "Admin" ||
        texto(corpo, "chave") != s.chave)
        return mensagem(401, "Credenciais inválidas.");
    s.token = QStringLiteral("tok-%1").arg(++s.tokens);
    return jsonAnswer(200, json{{"token", s.token.toStdString()}});
}

LoopbackResponse guardar(AppEntregadorServer::State& s, const LoopbackRequest& request) {
    json pedido = json::parse(request.body.toStdString(), nullptr, false);
    if (!pedido.is_object()) return mensagem(400, "Pedido inválido.");
    QString id = texto(pedido, "id");
    if (id.isEmpty()) id = QStringLiteral("P-%1").arg(++s.novos);
    // Removed orders are still in the list, so their ids stay taken and answer 409 too.
    for (const json& p : s.pedidos)
        if (texto(p, "id") == id) return mensagem(409, "Pedido já cadastrado.");
    pedido["id"] = id.toStdString();
    // Replaces whatever status the client sent, so every order starts pending.
    pedido["status"] = 0;
    s.pedidos << pedido;
    return jsonAnswer(200, pedido);
}

LoopbackResponse finalizar(AppEntregadorServer::State& s, const LoopbackRequest& request) {
    const json corpo = json::parse(request.body.toStdString(), nullptr, false);
    if (!corpo.is_object()) return mensagem(400, "Corpo inválido.");
    QList<json*> alvos;
    const json data = corpo.value("data", json());
    // Gathers each named order once: payments for A, A and an unknown X leave just A. An order
    // that is already finished can be named again, since achar looks only at removal.
    if (data.is_array())
        for (const json& pagamento : data)
            if (json* p = achar(s, texto(pagamento, "idPedido")); p && !alvos.contains(p)) alvos << p;
    // Reached when no payment named a kept order. The driver must then have exactly one open
    // order; with two or more the choice would be ambiguous, so that answers 404 as well as none.
    if (alvos.isEmpty()) {
        const QString entregador = texto(corpo, "idEntregador");
        for (json& p : s.pedidos)
            if (aberto(s, p) && texto(p, "idVinculacaoEntregador") == entregador) alvos << &p;
        if (alvos.size() != 1) return mensagem(404, "Pedido não encontrado.");
    }
    // The pointers are still valid here because nothing was added to the list since they were
    // taken. Each order receives the whole payments array.
    for (json* p : alvos) {
        (*p)["status"] = kFinalizado;
        if (data.is_array()) (*p)["formasPagamento"] = data;
    }
    return jsonAnswer(200, *alvos.first());
}

// The path comes without the root and already percent-decoded; the query is read separately from
// the request. A known path with another method falls through to the final 404.
LoopbackResponse atender(AppEntregadorServer::State& s, const LoopbackRequest& request, const QString& path) {
    static const QRegularExpression localizacao(QStringLiteral("^Localizacao/entregador/(.+)$"));
    const QString& metodo = request.method;
    if (metodo == QLatin1String("POST") && path == QLatin1String("Pedido")) return guardar(s, request);
    if (metodo == QLatin1String("PUT") && path == QLatin1String("Pedido/finalizarEntrega")) return finalizar(s, request);
    if (metodo == QLatin1String("DELETE") && path == QLatin1String("Pedido")) {
        const QString id = parametro(request, QStringLiteral("id"));
        if (!achar(s, id)) return mensagem(404, "Pedido não encontrado.");
        // The order itself stays in pedidos; being listed here is what hides it from achar and
        // aberto.
        s.removidos << id;
        return jsonAnswer(200, json::object());
    }
    if (metodo == QLatin1String("GET") && path == QLatin1String("Pedido/VerificaPedidosEmAberto")) {
        const QString cpfCnpj = semMascara(parametro(request, QStringLiteral("cpfCnpj")));
        const QString vinculacao = parametro(request, QStringLiteral("idVinculacao"));
        bool existe = false;
        // An empty parameter must match nothing, otherwise a call without cpfCnpj would match
        // every open order that has no company.
        for (const json& p : s.pedidos)
            existe = existe || (aberto(s, p) && ((!cpfCnpj.isEmpty() && semMascara(texto(p, "cpfCnpjEmpresa")) == cpfCnpj) ||
                                                 (!vinculacao.isEmpty() && texto(p, "idVinculacaoEntregador") == vinculacao)));
        return jsonAnswer(200, json{{"existePedidoAberto", existe}});
    }
    if (metodo == QLatin1String("GET") && path == QLatin1String("Pedido/getByIds")) {
        json lista = json::array();
        // Follows the order of the request: "b,,a" gives b then a, and an id asked for twice is
        // listed twice.
        for (const QString& id : parametro(request, QStringLiteral("ids")).split(u',', Qt::SkipEmptyParts))
            if (const json* p = achar(s, id)) lista.push_back(*p);
        return jsonAnswer(200, lista);
    }
    if (metodo == QLatin1String("POST") && path == QLatin1String("Auth/desvincular")) {
        s.desvinculados << parametro(request, QStringLiteral("id"));
        return jsonAnswer(200, json::object());
    }
    if (metodo == QLatin1String("GET")) {
        const QRegularExpressionMatch m = localizacao.match(path);
        if (m.hasMatch()) {
            // A driver not seen before starts at 0, and the step is raised after use: the first
            // call gives -22.3190, -49.0800 and the third, with passo 2, -22.3180, -49.0792.
            const int passo = s.posicoes[m.captured(1)]++;
            return jsonAnswer(200, json{{"lat", -22.3190 + 0.0005 * passo}, {"lon", -49.0800 + 0.0004 * passo}});
        }
    }
    return mensagem(404, "Não encontrado.");
}

}  // namespace
}  // namespace app_entregador_server

// The handlers capture their own copy of state_, so they keep working after this object is gone.
// The server is held by reference and must outlive any call to url().
AppEntregadorServer::AppEntregadorServer(LoopbackHttpServer& server, QString chave, QString chaveConsulta, QString root)
    : state_(std::make_shared<State>()), server_(server), root_(std::move(root)) {
    state_->chave = std::move(chave);
    state_->chaveConsulta = std::move(chaveConsulta);
    // The root is escaped so that its characters match literally; the group captures what follows
    // it.
    const QString pattern = QRegularExpression::escape(root_) + QStringLiteral("(.*)");
    for (const char* method : {"GET", "POST", "PUT", "DELETE"}) {
        server.routePattern(QString::fromLatin1(method), pattern, [state = state_](const LoopbackRequest& request) {
            namespace a = app_entregador_server;
            const QString path = QUrl::fromPercentEncoding(request.captures.value(0).toUtf8());
            // Recorded before any check, so refused calls also show up in requestsTo.
            state->answers.record(request, path);
            QMutexLocker lock(&state->mutex);
            const bool consulta = path.startsWith(QLatin1String("Localizacao/"));
            if (QString::fromUtf8(request.header("Chave")) != (consulta ? state->chaveConsulta : state->chave))
                return a::mensagem(401, "Chave inválida.");
            // Released because answers is used outside this mutex. A scripted answer returns
            // before the token checks and so uses up none of the forced expiries.
            lock.unlock();
            if (std::optional<LoopbackResponse> scripted = state->answers.next(request.method, path)) return *scripted;
            lock.relock();
            // Handled ahead of the expiry count so that a client can renew its token meanwhile.
            // After expirarToken(2), the sequence order call, authentication, order call gives
            // 401, a token, 401.
            if (request.method == QLatin1String("POST") && path == QLatin1String("Auth/autenticar"))
                return a::autenticar(*state, request);
            if (state->expirar > 0) {
                --state->expirar;
                return a::mensagem(401, "Token expirado.");
            }
            // Without the isEmpty test, a bare "Bearer " would be accepted before any token was
            // issued.
            if (state->token.isEmpty() || request.header("Authorization") != "Bearer " + state->token.toUtf8())
                return a::mensagem(401, "Token inválido.");
            return a::atender(*state, request, path);
        });
    }
}

// An unknown or removed id changes nothing. The status is stored as given, without a range check.
void AppEntregadorServer::reportar(const QString& id, int status, const json& formasPagamento) {
    QMutexLocker lock(&state_->mutex);
    if (json* p = app_entregador_server::achar(*state_, id)) {
        (*p)["status"] = status;
        (*p)["formasPagamento"] = formasPagamento;
    }
}

// Orders past status 0 are left alone, so an immediate second call returns 0.
int AppEntregadorServer::aceitarPendentes() {
    QMutexLocker lock(&state_->mutex);
    int aceitos = 0;
    for (json& p : state_->pedidos)
        if (p.value("status", -1) == 0) {
            p["status"] = 1;
            ++aceitos;
        }
    return aceitos;
}

// Replaces the remaining count instead of adding to it; 0 cancels the refusals.
void AppEntregadorServer::expirarToken(int vezes) {
    QMutexLocker lock(&state_->mutex);
    state_->expirar = vezes;
}

// Returns a copy made under the lock, so later changes to the order do not reach the caller.
std::optional<nlohmann::ordered_json> AppEntregadorServer::pedido(const QString& id) const {
    QMutexLocker lock(&state_->mutex);
    const json* p = app_entregador_server::achar(*state_, id);
    return p ? std::optional<json>(*p) : std::nullopt;
}

QStringList AppEntregadorServer::removidos() const {
    QMutexLocker lock(&state_->mutex);
    return state_->removidos;
}

QStringList AppEntregadorServer::desvinculados() const {
    QMutexLocker lock(&state_->mutex);
    return state_->desvinculados;
}

// Counts successful authentications only; refused ones do not raise it.
int AppEntregadorServer::tokensEmitidos() const {
    QMutexLocker lock(&state_->mutex);
    return state_->tokens;
}

// Takes no lock on the state, just as the handler does around answers. The path must be in the
// form the handler looks up: relative to the root and decoded, such as "Pedido/finalizarEntrega".
void AppEntregadorServer::script(const QString& method, const QString& path, const QList<LoopbackResponse>& responses) {
    state_->answers.script(method, path, responses);
}

void AppEntregadorServer::scriptOnce(const QString& method, const QString& path, const QList<LoopbackResponse>& responses) {
    state_->answers.scriptOnce(method, path, responses);
}

QList<LoopbackRequest> AppEntregadorServer::requestsTo(const QString& path) const { return state_->answers.requestsTo(path); }

void AppEntregadorServer::setRecordRequests(bool record) { state_->answers.setRecordRequests(record); }
