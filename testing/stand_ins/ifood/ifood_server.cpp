/*
 * Answers a loopback server's "/ifood/" routes from one State, which the routes' handlers share
 * with the calls a test makes. A request is recorded, offered to the scripted answers, and then
 * goes either to sign-in or through the bearer check to the merchant, order or catalogue routes.
 * Sign-in rotates the token pair that this check compares with. Order actions queue status events,
 * which polling repeats until an acknowledgment removes them. Holding and latency are applied
 * last, on the finished answer, so they cover scripted answers too. The order builders at the end
 * are static and touch no State: an order is served once it is passed to setOrder.
 */
#include "testing/stand_ins/ifood/ifood_server.h"

#include "testing/stand_ins/ifood/ifood_catalogo_v2.h"

#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <QUuid>

using json = nlohmann::ordered_json;

// Owned jointly by the IFoodServer and the route handlers. The helpers that take a State& expect
// the caller to hold the mutex already; QMutex is not recursive by default, so locking it again
// inside one of them would deadlock.
struct IFoodServer::State {
    mutable QMutex mutex;
    QString accessToken = QStringLiteral("access-0");
    QString refreshToken = QStringLiteral("refresh-0");
    // Counts the pairs issued and numbers them: the start is access-0 and refresh-0, and the first
    // successful token request gives access-1 and refresh-1.
    int geracao = 0;
    int refreshes = 0;
    // Refusals still to hand out; each refused call takes one off until it is back at 0.
    int expirar = 0;
    QString userCode;
    QString verifier;
    // Good for one exchange: cleared once a token request succeeds with a code. The field after
    // the verifier pair, authorizationCodeSempre, survives exchanges.
    QString authorizationCode;
    QString authorizationCodeSempre;
    json merchants = json::array();
    QHash<QString, json> details;
    QHash<QString, json> status;
    QHash<QString, json> catalogs;
    // Per merchant, its unacknowledged events in order.
    QHash<QString, QList<json>> eventos;
    // Whole bodies as received, one entry per accepted POST, including ids that matched no queued
    // event.
    QList<json> acks;
    QHash<QString, json> orders;
    // Order id to merchant id, so that an action on an order queues its event for the right
    // merchant. An order set without a merchant has no entry here and falls back to kMerchantId.
    QHash<QString, QString> merchantDoPedido;
    bool recusarCancelamentos = false;
    int latenciaMs = 0;
    IFoodCatalogoV2 catalogo;
    // The next request of this method and path gets its answer held (LoopbackResponse::held).
    QPair<QString, QString> reter;
    ScriptedAnswers answers;
};

namespace ifood_server {
namespace {

// dump() throws on a string that is not valid UTF-8, so text put into a body must come through
// toStdString() or a UTF-8 literal.
LoopbackResponse jsonAnswer(int status, const json& body) {
    return LoopbackResponse::of(status, QByteArray::fromStdString(body.dump()));
}

LoopbackResponse erro(int status, const char* code, const char* message) {
    return jsonAnswer(status, json{{"error", {{"code", code}, {"message", message}}}});
}

// The form's fields in the order they came.
QList<QPair<QString, QString>> formulario(const QByteArray& body) {
    // A list and not a map, because oauth checks the position of each field as well as its name;
    // repeated names stay as separate entries.
    QList<QPair<QString, QString>> fields;
    for (const QByteArray& part : body.split('&')) {
        // Splits at the first "=" alone, so a value may hold more of them: "a=b=c" gives "a" and
        // "b=c". A part without "=" is dropped, and the fields after it move up one position.
        const qsizetype equals = part.indexOf('=');
        if (equals < 0) continue;
        const auto decode = [](QByteArray text) {
            // Must come before the percent decoding, or an encoded plus would turn into a space
            // too: "a+b%2Bc" becomes "a b+c".
            text.replace('+', ' ');
            return QUrl::fromPercentEncoding(text);
        };
        fields.append({decode(part.left(equals)), decode(part.mid(equals + 1))});
    }
    return fields;
}

// The lifetime reported is constant and no clock runs here: a token stops working when another
// pair replaces it, or for as long as expirar refuses calls.
json tokenAnswer(const QString& access, const QString& refresh) {
    return json{{"accessToken", access.toStdString()},
                {"refreshToken", refresh.toStdString()},
                {"type", "bearer"},
                {"expiresIn", 21600}};
}

// Id and secret must belong to the same pair; the id of one with the secret of the other is
// refused.
bool parValido(const QString& id, const QString& secret) {
    return (id == QLatin1String(IFoodServer::kClientIdProducao) && secret == QLatin1String(IFoodServer::kClientSecretProducao)) ||
           (id == QLatin1String(IFoodServer::kClientIdHomologacao) &&
            secret == QLatin1String(IFoodServer::kClientSecretHomologacao));
}

// Handles user codes and token requests. The fields are read by position, so the right fields in
// another order are refused. A refused request returns before the pair is touched, leaving the
// tokens in use valid.
LoopbackResponse oauth(IFoodServer::State& state, const QString& path, const QByteArray& body) {
    const QList<QPair<QString, QString>> fields = formulario(body);
    // A position past the end gives an empty pair, so a missing field fails the name comparison
    // instead of reading outside the list.
    const auto field = [&fields](int at) { return at < fields.size() ? fields[at] : QPair<QString, QString>(); };
    if (path == QLatin1String("authentication/v1.0/oauth/userCode")) {
        // A user code needs a known client id but no secret, and a wrong one gives 400 here where
        // the token request gives 401.
        if (field(0).first != QLatin1String("clientId") ||
            (field(0).second != QLatin1String(IFoodServer::kClientIdProducao) &&
             field(0).second != QLatin1String(IFoodServer::kClientIdHomologacao)))
            return erro(400, "InvalidClient", "clientId is invalid");
        // Numbered after the pair it would lead to: UC-1 while access-0 is in use. Asking twice
        // before an exchange repeats the user code.
        state.userCode = QStringLiteral("UC-%1").arg(state.geracao + 1);
        // Made anew on each request, so a later user code request makes the earlier verifier
        // useless even when both carry the same user code.
        state.verifier = QUuid::createUuid().toString(QUuid::WithoutBraces);
        return jsonAnswer(200, json{{"userCode", state.userCode.toStdString()},
                                    {"authorizationCodeVerifier", state.verifier.toStdString()},
                                    {"verificationUrl", "https://portal.ifood.example/apps/code"},
                                    {"verificationUrlComplete",
                                     ("https://portal.ifood.example/apps/code?c=" + state.userCode).toStdString()},
                                    {"expiresIn", 600}});
    }
    // Reached by sign-in paths other than the user code's. The names are checked before parValido,
    // so it sees values that came under the expected names.
    if (field(0).first != QLatin1String("clientId") || field(1).first != QLatin1String("clientSecret") ||
        field(2).first != QLatin1String("grantType") || !parValido(field(0).second, field(1).second))
        return erro(401, "Unauthorized", "invalid client");
    const QString grant = field(2).second;
    if (grant == QLatin1String("authorization_code")) {
        // An empty stored code means that nothing is authorised; without the isEmpty checks, a
        // request with a blank code would match it.
        const bool autorizado = (!state.authorizationCode.isEmpty() && field(3).second == state.authorizationCode) ||
                                (!state.authorizationCodeSempre.isEmpty() && field(3).second == state.authorizationCodeSempre);
        // The verifier must exist as well as match: before the first user code it is empty, and a
        // blank field would otherwise equal it.
        if (field(3).first != QLatin1String("authorizationCode") ||
            field(4).first != QLatin1String("authorizationCodeVerifier") || !autorizado || state.verifier.isEmpty() ||
            field(4).second != state.verifier)
            return erro(401, "Unauthorized", "invalid authorization code");
        // Runs whichever of the two codes was accepted, so a pending one-time code is also dropped
        // when the permanent one is used.
        state.authorizationCode.clear();
    } else if (grant == QLatin1String("refresh_token")) {
        // Comparing with the current token is enough to refuse a spent one: after refresh-1 is
        // exchanged the state holds refresh-2, and sending refresh-1 again gets 401.
        if (field(3).first != QLatin1String("refreshToken") || field(3).second != state.refreshToken)
            return erro(401, "Unauthorized", "refresh token is invalid or was already used");
        // Counts refresh grants alone; an exchange of an authorization code issues a pair without
        // raising it.
        ++state.refreshes;
    } else {
        return erro(400, "InvalidGrant", "grantType is invalid");
    }
    // Both tokens change together under the mutex held by responder, so no request sees a new
    // access token beside an old refresh token.
    ++state.geracao;
    state.accessToken = QStringLiteral("access-%1").arg(state.geracao);
    state.refreshToken = QStringLiteral("refresh-%1").arg(state.geracao);
    return jsonAnswer(200, tokenAnswer(state.accessToken, state.refreshToken));
}

// Queues an event for the merchant named by the argument. An "id" or "merchantId" already in the
// event is kept, so a test can post the same id twice to play a repeated delivery. The event must
// be a JSON object.
void postar(IFoodServer::State& state, const QString& merchantId, json event) {
    if (!event.contains("id")) event["id"] = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    if (!event.contains("merchantId")) event["merchantId"] = merchantId.toStdString();
    state.eventos[merchantId].append(std::move(event));
}

// Builds a status event without an "id", which postar then adds; the creation time is fixed.
json evento(const QString& orderId, const QString& fullCode) {
    static const QHash<QString, QString> codigos{
        {QStringLiteral("PLACED"), QStringLiteral("PLC")},
        {QStringLiteral("CONFIRMED"), QStringLiteral("CFM")},
        {QStringLiteral("CANCELLED"), QStringLiteral("CAN")},
        {QStringLiteral("READY_TO_PICKUP"), QStringLiteral("RTP")},
        {QStringLiteral("DISPATCHED"), QStringLiteral("DCL")},
        {QStringLiteral("CANCELLATION_REQUEST_FAILED"), QStringLiteral("CARF")},
    };
    // A status missing from the table serves as its own short code: PLACED gives "PLC", while an
    // unlisted "X" gives "X" in both fields.
    return json{{"code", codigos.value(fullCode, fullCode).toStdString()},
                {"fullCode", fullCode.toStdString()},
                {"orderId", orderId.toStdString()},
                {"createdAt", "2026-01-02T10:00:00.000Z"}};
}

// The ids are matched on the path as sent, each segment decoded on its own, so an id holding
// "/" is still one id.
QString segmento(const QRegularExpressionMatch& match, int at) {
    // For example "a%2Fb" is captured as one segment because its slash is still encoded, and is
    // decoded here to "a/b".
    return QUrl::fromPercentEncoding(match.captured(at).toUtf8());
}

// Compares the fixed event paths with the decoded path, but takes ids from the raw one. The caller
// holds the mutex and has checked the bearer token.
LoopbackResponse pedidos(IFoodServer::State& state, const LoopbackRequest& request, const QString& path) {
    const QString raw = request.captures.value(0);
    // The action is optional; when it is absent the second capture is empty, which is how a plain
    // order request is told apart below.
    static const QRegularExpression order(QStringLiteral("^order/v1\\.0/orders/([^/]+)(?:/([A-Za-z]+))?$"));
    static const QRegularExpression disputa(QStringLiteral("^order/v1\\.0/disputes/([^/]+)/(accept|reject)$"));
    const QString metodo = request.method;
    // Polling removes nothing: the same events come back on each poll until they are acknowledged.
    if (path == QLatin1String("order/v1.0/events:polling") && metodo == QLatin1String("GET")) {
        json events = json::array();
        // Events come grouped by merchant in the header's order, and within a merchant in posting
        // order. Spaces around the commas are trimmed, and value() gives an empty list for a
        // merchant without a queue.
        for (const QByteArray& merchant : request.header("x-polling-merchants").split(','))
            for (const json& event : state.eventos.value(QString::fromUtf8(merchant.trimmed()))) events.push_back(event);
        return events.empty() ? LoopbackResponse::of(204) : jsonAnswer(200, events);
    }
    if (path == QLatin1String("order/v1.0/events/acknowledgment") && metodo == QLatin1String("POST")) {
        // With exceptions off, text that is not JSON parses to a discarded value, which is no
        // array and so gets the 400 below.
        const json body = json::parse(request.body.toStdString(), nullptr, false);
        if (!body.is_array()) return erro(400, "BadRequest", "body must be a list");
        state.acks.append(body);
        for (const json& ack : body) {
            const std::string id = ack.is_object() ? ack.value("id", std::string()) : std::string();
            // Every merchant's queue is searched, since this route takes just the event's id from
            // each entry. An id that matches nothing changes no queue and the answer is still 202.
            for (QList<json>& events : state.eventos)
                events.removeIf([&id](const json& event) { return event.value("id", std::string()) == id; });
        }
        return LoopbackResponse::of(202);
    }
    // Any dispute id is accepted, with no state changed and no event posted; a test sees the
    // decision through requestsTo.
    if (const QRegularExpressionMatch match = disputa.match(raw); match.hasMatch() && metodo == QLatin1String("POST"))
        return LoopbackResponse::of(202);
    const QRegularExpressionMatch match = order.match(raw);
    if (!match.hasMatch()) return erro(404, "NotFound", "resource not found");
    const QString id = segmento(match, 1);
    const QString acao = match.captured(2);
    // Checked before the method and the action, so an unknown order gives "OrderNotFound" even for
    // an action that does not exist.
    if (!state.orders.contains(id)) return erro(404, "OrderNotFound", "Order not found");
    if (acao.isEmpty() && metodo == QLatin1String("GET")) return jsonAnswer(200, state.orders.value(id));
    // A GET that names an action ends here with 405. A POST without an action passes, and gets 404
    // below because the empty name is not in the table.
    if (metodo != QLatin1String("POST")) return erro(405, "MethodNotAllowed", "method not allowed");
    static const QHash<QString, QString> eventoDaAcao{
        {QStringLiteral("confirm"), QStringLiteral("CONFIRMED")},
        {QStringLiteral("readyToPickup"), QStringLiteral("READY_TO_PICKUP")},
        {QStringLiteral("dispatch"), QStringLiteral("DISPATCHED")},
        {QStringLiteral("requestCancellation"), QStringLiteral("CANCELLED")},
    };
    if (!eventoDaAcao.contains(acao)) return erro(404, "NotFound", "resource not found");
    QString fullCode = eventoDaAcao.value(acao);
    // The refusal shows in the event alone: the request itself is answered 202 either way, so the
    // client learns the outcome by polling.
    if (acao == QLatin1String("requestCancellation") && state.recusarCancelamentos)
        fullCode = QStringLiteral("CANCELLATION_REQUEST_FAILED");
    // Queued under the same mutex as the request, so the event is there for the first poll after
    // this answer.
    postar(state, state.merchantDoPedido.value(id, QString::fromLatin1(IFoodServer::kMerchantId)), evento(id, fullCode));
    return LoopbackResponse::of(202);
}

LoopbackResponse merchants(IFoodServer::State& state, const LoopbackRequest& request, const QString& path) {
    static const QRegularExpression merchant(QStringLiteral("^merchant/v1\\.0/merchants/([^/]+)(/status)?$"));
    if (path == QLatin1String("merchant/v1.0/merchants")) return jsonAnswer(200, state.merchants);
    const QRegularExpressionMatch match = merchant.match(request.captures.value(0));
    if (!match.hasMatch()) return erro(404, "NotFound", "resource not found");
    const QString id = segmento(match, 1);
    // Both sides are lvalues of one type, so the reference binds to the chosen hash without
    // copying it.
    const QHash<QString, json>& origem = match.captured(2).isEmpty() ? state.details : state.status;
    // Details and status are set apart from the merchant list, so a merchant that is listed can
    // still give 404 here.
    if (!origem.contains(id)) return erro(404, "NotFound", "merchant not found");
    return jsonAnswer(200, origem.value(id));
}

}  // namespace
}  // namespace ifood_server

namespace ifood_server {

// Picks the answer for one request. The order of the steps matters: a scripted answer wins over
// sign-in and the bearer check, and sign-in comes before that check because a client without a
// token must be able to get one.
LoopbackResponse responder(IFoodServer::State& state, const LoopbackRequest& request) {
    const QString path = QUrl::fromPercentEncoding(request.captures.value(0).toUtf8());
    // Comes before every check, so requestsTo also shows calls that are refused or answered by a
    // script.
    state.answers.record(request, path);
    // Held until the answer is built, which makes checking and rotating a token one step: of two
    // simultaneous refreshes with the same token, the second finds it spent.
    QMutexLocker lock(&state.mutex);
    // Returning here leaves the rest of the state alone: a scripted answer uses up no expirar
    // refusal, rotates no token and posts no event.
    if (std::optional<LoopbackResponse> scripted = state.answers.next(request.method, path)) return *scripted;
    if (path.startsWith(QLatin1String("authentication/")))
        return request.method == QLatin1String("POST") ? oauth(state, path, request.body)
                                                       : erro(405, "MethodNotAllowed", "method not allowed");
    // The header must match exactly, including the single space after "Bearer". After expirar(2),
    // two calls get 401 even with the right token and the third goes through.
    if (request.header("Authorization") != "Bearer " + state.accessToken.toUtf8() || state.expirar > 0) {
        if (state.expirar > 0) --state.expirar;
        return erro(401, "Unauthorized", "token expired");
    }
    if (path.startsWith(QLatin1String("merchant/"))) return merchants(state, request, path);
    if (path.startsWith(QLatin1String("order/"))) return pedidos(state, request, path);
    static const QRegularExpression catalogos(QStringLiteral("^catalog/v2\\.0/merchants/([^/]+)/catalogs$"));
    // Limited to GET; another method on this path falls through to the broader catalogue pattern
    // below, with "catalogs" as the rest of the path.
    if (const QRegularExpressionMatch match = catalogos.match(request.captures.value(0));
        match.hasMatch() && request.method == QLatin1String("GET"))
        return jsonAnswer(200, state.catalogs.value(segmento(match, 1), json::array()));
    // The last group takes everything after the merchant, slashes included: ".../merchants/m1/a/b"
    // gives "m1" and "a/b".
    static const QRegularExpression catalogo(QStringLiteral("^catalog/v2\\.0/merchants/([^/]+)/(.+)$"));
    if (const QRegularExpressionMatch match = catalogo.match(path); match.hasMatch()) {
        const QString merchant = match.captured(1);
        // The catalogues the test set are passed along on each call, so a later setCatalogs takes
        // effect from the next request.
        return state.catalogo.responder(merchant, match.captured(2), request, state.catalogs.value(merchant, json::array()));
    }
    return erro(404, "NotFound", "resource not found");
}

}  // namespace ifood_server

// Registers one handler per HTTP method. Each captures the shared State and not this object, so
// the routes keep valid data even if the IFoodServer is destroyed before the server.
IFoodServer::IFoodServer(LoopbackHttpServer& server, QString baseUrl)
    : state_(std::make_shared<State>()), baseUrl_(std::move(baseUrl)) {
    for (const char* method : {"GET", "POST", "PUT", "PATCH", "DELETE"}) {
        server.routePattern(QString::fromLatin1(method), QStringLiteral("/ifood/(.*)"), [state = state_](const LoopbackRequest& request) {
            LoopbackResponse response = ifood_server::responder(*state, request);
            // Taken after responder has returned and released the same mutex; locking before that
            // call would deadlock.
            QMutexLocker lock(&state->mutex);
            const QString path = QUrl::fromPercentEncoding(request.captures.value(0).toUtf8());
            // An empty method means that nothing is to be held. The path is compared decoded and
            // without the "/ifood/" prefix.
            if (!state->reter.first.isEmpty() && state->reter == qMakePair(request.method, path)) {
                response.held = true;
                // Cleared on the first match, so a repeat of the same request is answered without
                // being held.
                state->reter = {};
            }
            // The larger delay wins and the two are not added: a scripted 500 ms stays 500 under a
            // latency of 200, and becomes 800 under one of 800.
            response.delayMs = std::max(response.delayMs, state->latenciaMs);
            return response;
        });
    }
}

void IFoodServer::setLatencia(int ms) {
    QMutexLocker lock(&state_->mutex);
    state_->latenciaMs = ms;
}

// Leaves the pair counter alone: if no pair was issued yet, the refresh after this call gives
// access-1 and refresh-1, whatever names were set here.
void IFoodServer::setTokens(const QString& accessToken, const QString& refreshToken) {
    QMutexLocker lock(&state_->mutex);
    state_->accessToken = accessToken;
    state_->refreshToken = refreshToken;
}

QString IFoodServer::accessToken() const {
    QMutexLocker lock(&state_->mutex);
    return state_->accessToken;
}

QString IFoodServer::refreshToken() const {
    QMutexLocker lock(&state_->mutex);
    return state_->refreshToken;
}

int IFoodServer::refreshes() const {
    QMutexLocker lock(&state_->mutex);
    return state_->refreshes;
}

// Replaces the count still pending instead of adding to it, so 0 ends the refusals early.
void IFoodServer::expirar(int vezes) {
    QMutexLocker lock(&state_->mutex);
    state_->expirar = vezes;
}

// Replaces a code not yet used; an empty string withdraws it.
void IFoodServer::autorizarCodigo(const QString& authorizationCode) {
    QMutexLocker lock(&state_->mutex);
    state_->authorizationCode = authorizationCode;
}

void IFoodServer::autorizarSempre(const QString& authorizationCode) {
    QMutexLocker lock(&state_->mutex);
    state_->authorizationCodeSempre = authorizationCode;
}

void IFoodServer::setCatalogs(const QString& merchantId, const nlohmann::ordered_json& catalogs) {
    QMutexLocker lock(&state_->mutex);
    state_->catalogs.insert(merchantId, catalogs);
}

void IFoodServer::setVersaoCatalogo(const QString& merchantId, const QString& versao) {
    QMutexLocker lock(&state_->mutex);
    state_->catalogo.lojas[merchantId].versao = versao;
}

nlohmann::ordered_json IFoodServer::catalogoV2(const QString& merchantId) const {
    QMutexLocker lock(&state_->mutex);
    return state_->catalogo.estado(merchantId);
}

// There is one slot, so a second call before the first has matched replaces it. The path is
// relative, such as "order/v1.0/events:polling".
void IFoodServer::reterProxima(const QString& method, const QString& path) {
    QMutexLocker lock(&state_->mutex);
    state_->reter = {method, path};
}

void IFoodServer::produtosVoltam(bool voltam) {
    QMutexLocker lock(&state_->mutex);
    state_->catalogo.produtosVoltam = voltam;
}

void IFoodServer::setMerchants(const nlohmann::ordered_json& merchants) {
    QMutexLocker lock(&state_->mutex);
    state_->merchants = merchants;
}

void IFoodServer::setMerchantDetails(const QString& merchantId, const nlohmann::ordered_json& details) {
    QMutexLocker lock(&state_->mutex);
    state_->details.insert(merchantId, details);
}

void IFoodServer::setMerchantStatus(const QString& merchantId, const nlohmann::ordered_json& status) {
    QMutexLocker lock(&state_->mutex);
    state_->status.insert(merchantId, status);
}

void IFoodServer::postEvent(const QString& merchantId, nlohmann::ordered_json event) {
    QMutexLocker lock(&state_->mutex);
    ifood_server::postar(*state_, merchantId, std::move(event));
}

// Does not need the order to exist: polling hands the event out even when reading that order would
// give 404.
void IFoodServer::postStatusEvent(const QString& merchantId, const QString& orderId, const QString& fullCode) {
    QMutexLocker lock(&state_->mutex);
    ifood_server::postar(*state_, merchantId, ifood_server::evento(orderId, fullCode));
}

QList<nlohmann::ordered_json> IFoodServer::acknowledgments() const {
    QMutexLocker lock(&state_->mutex);
    return state_->acks;
}

// Setting an id again replaces the order, which is how a test changes one already served.
void IFoodServer::setOrder(const nlohmann::ordered_json& order) {
    QMutexLocker lock(&state_->mutex);
    const QString id = QString::fromStdString(order.value("id", std::string()));
    state_->orders.insert(id, order);
    // contains() must come first: subscripting a const JSON object with a missing key is undefined
    // behaviour in this library.
    if (order.contains("merchant") && order["merchant"].is_object())
        state_->merchantDoPedido.insert(id, QString::fromStdString(order["merchant"].value("id", std::string())));
}

void IFoodServer::recusarCancelamentos(bool recusar) {
    QMutexLocker lock(&state_->mutex);
    state_->recusarCancelamentos = recusar;
}

void IFoodServer::script(const QString& method, const QString& path, const QList<LoopbackResponse>& responses) {
    state_->answers.script(method, path, responses);
}

void IFoodServer::scriptOnce(const QString& method, const QString& path, const QList<LoopbackResponse>& responses) {
    state_->answers.scriptOnce(method, path, responses);
}

QList<LoopbackRequest> IFoodServer::requestsTo(const QString& path) const { return state_->answers.requestsTo(path); }

// Builds the parts shared by all kinds, then lets the switch add or replace what differs. The item
// comes to 2 x (5 + 1.5) = 13, and with the delivery fee of 5 the order is 18. The display id is
// the last four characters of the id, or the whole id when shorter.
nlohmann::ordered_json IFoodServer::pedido(Pedido tipo, const QString& id) {
    json order{{"id", id.toStdString()},
               {"displayId", id.right(4).toStdString()},
               {"orderType", "DELIVERY"},
               {"orderTiming", "IMMEDIATE"},
               {"salesChannel", "IFOOD"},
               {"createdAt", "2026-01-02T12:30:00.000Z"},
               {"isTest", true},
               {"merchant", {{"id", kMerchantId}, {"name", "Mercado Exemplo"}}},
               {"customer",
                {{"id", "c-1"},
                 {"name", "Maria \"Mãe\" Souza"},
                 {"documentNumber", "52998224725"},
                 {"phone", {{"number", "0800 707 1234"}, {"localizer", "12345678"}}}}},
               {"items", json::array({{{"index", 1},
                                       {"name", "Coxinha"},
                                       {"externalCode", "P1"},
                                       {"quantity", 2},
                                       {"unitPrice", 5},
                                       {"totalPrice", 13},
                                       {"observations", "sem cebola"},
                                       {"options", json::array({{{"name", "Catupiry"},
                                                                 {"externalCode", "C7"},
                                                                 {"quantity", 1},
                                                                 {"unitPrice", 1.5},
                                                                 {"price", 1.5}}})}}})},
               {"total", {{"subTotal", 13}, {"deliveryFee", 5}, {"benefits", 0}, {"orderAmount", 18}}}};
    switch (tipo) {
        case Pedido::entregaDinheiro:
            order["delivery"] = {{"mode", "DEFAULT"},
                                 {"deliveredBy", "MERCHANT"},
                                 {"observations", "portão azul"},
                                 {"deliveryAddress",
                                  {{"streetName", "Rua das Flores"}, {"streetNumber", "10"}, {"neighborhood", "Centro"},
                                   {"complement", "ap 2"}, {"reference", "padaria"}, {"postalCode", "01001000"},
                                   {"city", "São Paulo"}, {"state", "SP"}, {"country", "BR"},
                                   {"coordinates", {{"latitude", -23}, {"longitude", -46}}}}}};
            // The pending amount equals the base order's 18; the change is asked for a note of
            // 100, not for an amount to give back.
            order["payments"] = {{"prepaid", 0},
                                 {"pending", 18},
                                 {"methods", json::array({{{"value", 18}, {"currency", "BRL"}, {"type", "OFFLINE"},
                                                           {"method", "CASH"}, {"cash", {{"changeFor", 100}}}}})}};
            break;
        case Pedido::entregaOnline:
            // A sparser address than the cash delivery's, without district, postcode or
            // coordinates and with the state in lower case, so a reader must cope with both forms.
            order["delivery"] = {{"mode", "DEFAULT"}, {"deliveredBy", "IFOOD"},
                                 {"deliveryAddress",
                                  {{"streetName", "Rua B"}, {"streetNumber", "20"}, {"city", "São Paulo"}, {"state", "sp"}}}};
            // The figures agree with each other: 50 + 5 - 10 + 2.5 = 47.5, paid below as 3 + 44.5.
            // Change one and the others must follow.
            order["total"] = {{"subTotal", 50}, {"deliveryFee", 5}, {"benefits", 10}, {"additionalFees", 2.5},
                              {"orderAmount", 47.5}};
            // The benefit of 10 is shared as 6 and 4. The library guesses from nested braces
            // whether an object or a list is meant, so json::array states the list outright.
            order["benefits"] = json::array({{{"value", 10},
                                              {"target", "CART"},
                                              {"sponsorshipValues", json::array({{{"name", "IFOOD"}, {"value", 6}},
                                                                                 {{"name", "MERCHANT"}, {"value", 4}}})}}});
            order["additionalFees"] = json::array({{{"type", "SMALL_ORDER_FEE"}, {"value", 2.5}, {"description", "Taxa"}}});
            order["payments"] = {{"prepaid", 47.5},
                                 {"pending", 0},
                                 {"methods", json::array({{{"value", 3}, {"type", "ONLINE"}, {"method", "PIX"}},
                                                          {{"value", 44.5}, {"type", "ONLINE"}, {"method", "CREDIT"},
                                                           {"card", {{"brand", "VISA"}}}}})}};
            break;
        case Pedido::retirada:
            order["orderType"] = "TAKEOUT";
            order["takeout"] = {{"mode", "PICKUP_AREA"}, {"observations", "buzinar"}};
            // Carries the methods alone, so "prepaid" and "pending" are absent here, unlike in the
            // deliveries.
            order["payments"] = {{"methods", json::array({{{"value", 13}, {"type", "OFFLINE"}, {"method", "MEAL_VOUCHER"},
                                                           {"card", {{"brand", "Ticket"}}}}})}};
            break;
        case Pedido::mesa:
            order["orderType"] = "INDOOR";
            // This kind gets no "payments" at all.
            order["indoor"] = {{"mode", "TABLE"}, {"table", "7"}};
            break;
        case Pedido::consumoNoLocal:
            order["orderType"] = "DINE_IN";
            // The details sit under "indoor" as for a table order, though the order type differs,
            // and no table is given.
            order["indoor"] = {{"observations", "cadeira de bebê"}};
            order["payments"] = {{"methods", json::array({{{"value", 13}, {"type", "OFFLINE"}, {"method", "DIGITAL_WALLET"},
                                                           {"wallet", {{"name", "PicPay"}}}}})}};
            break;
    }
    return order;
}

// Takes the takeout order and replaces its items, total and payments. The pizza's own prices do
// not depend on the number of flavours; the options list alone grows with it.
nlohmann::ordered_json IFoodServer::pedidoPizza(const QString& id, int sabores) {
    json order = pedido(Pedido::retirada, id);
    // Starts as an array so that 0 flavours gives an empty list and not null.
    json flavours = json::array();
    for (int i = 0; i < sabores; ++i)
        flavours.push_back({{"name", QStringLiteral("Sabor %1").arg(i + 1).toStdString()},
                            {"externalCode", QStringLiteral("S%1").arg(i + 1).toStdString()},
                            {"quantity", 1},
                            {"unitPrice", 30.0 + 2.5 * i},
                            {"addition", i == 0 ? 1.0 : 0.0},
                            {"price", 30.0 + 2.5 * i}});
    // Two pizzas at 41.33 make 82.66, and the first flavour's addition of 1.00 on each brings the
    // total to 84.66.
    order["items"] = json::array({{{"name", QStringLiteral("Pizza %1 sabores").arg(sabores).toStdString()},
                                   {"externalCode", "P50"},
                                   {"quantity", 2},
                                   {"unitPrice", 41.33},
                                   {"totalPrice", 84.66},
                                   {"options", flavours}}});
    // Assigned whole, so the base order's delivery fee and benefits disappear; the payment below
    // has to match this amount.
    order["total"] = {{"subTotal", 84.66}, {"orderAmount", 84.66}};
    order["payments"] = {{"methods", json::array({{{"value", 84.66}, {"type", "ONLINE"}, {"method", "DEBIT"}}})}};
    return order;
}
