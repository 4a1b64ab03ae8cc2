/*
 * Serves the gateway's calls through a single handler shared by the GET, POST and DELETE routes.
 * Each call is recorded, has its headers checked, takes a scripted answer if one is waiting, and
 * otherwise goes to a routine that reads or changes the shared state. Registration makes a token
 * known, connecting opens its session, scanning marks it logged in, and deletion undoes all three.
 * The test-side methods work on the same state, so what a test sets shows in the next answer.
 */
#include "testing/stand_ins/whatsapp/whatsapp_gateway_server.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QUrl>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <nlohmann/json.hpp>

using json = nlohmann::ordered_json;

// `mutex` guards the fields below it except `answers`, which is also called without the lock.
struct WhatsAppGatewayServer::State {
    QMutex mutex;
    ScriptedAnswers answers;
    // Kept already in Base64, so the header is compared with it byte for byte.
    QByteArray nomeAplicacao;
    // Token → user id, in the order registered.
    QList<QPair<QString, QString>> usuarios;
    QSet<QString> sessoes;
    // Tokens whose QR code was scanned; independent of `sessoes`, as a scan does not require a
    // started session.
    QSet<QString> logados;
    // The last number given out. It never goes back, so a removed user's id is not reused.
    int proximoId = 0;
    int qrCodes = 0;
    int exclusoesSemId = 0;
    bool criado = false;
};

namespace whatsapp_gateway_server {
namespace {

LoopbackResponse jsonAnswer(int status, const json& body) {
    return LoopbackResponse::of(status, QByteArray::fromStdString(body.dump()));
}

// A missing key and a value that is not a string both give a null QString, so callers test only
// for empty.
QString textoDe(const json& body, const char* chave) {
    const auto it = body.find(chave);
    return it != body.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

// The caller holds the mutex, as for every helper here that takes the state.
bool conhecido(const WhatsAppGatewayServer::State& state, const QString& token) {
    for (const auto& [t, id] : state.usuarios)
        if (t == token) return true;
    return false;
}

// Asking for a 1 by 1 size makes the encoder return its smallest matrix, one cell per module;
// scaling and the quiet zone of 4 modules are added here. A matrix of 21 modules gives 21 * 6 + 2
// * 24 = 174 pixels a side.
QByteArray pngDoQrCode(const QString& texto) {
    const ZXing::BitMatrix matriz =
        ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).setMargin(0).encode(texto.toStdWString(), 1, 1);
    const int n = matriz.width();
    const int modulo = 6;
    const int margem = 4 * modulo;
    QImage imagem(n * modulo + 2 * margem, n * modulo + 2 * margem, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (matriz.get(x, y)) p.fillRect(margem + x * modulo, margem + y * modulo, modulo, modulo, Qt::black);
    // The painter must finish before the image it draws on is saved.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return bytes;
}

LoopbackResponse registrar(WhatsAppGatewayServer::State& state, const LoopbackRequest& request) {
    // With exceptions off, malformed JSON yields a discarded value, which fails is_object() and
    // ends in the 400 below. "name" need only be present, whatever its type.
    const json body = json::parse(request.body.toStdString(), nullptr, false);
    if (!body.is_object() || textoDe(body, "events") != QLatin1String("All") || textoDe(body, "token").isEmpty() ||
        !body.contains("name"))
        return WhatsAppGatewayServer::erro(400, QStringLiteral("invalid body"));
    const QString token = textoDe(body, "token");
    if (conhecido(state, token)) return WhatsAppGatewayServer::erro(409, QStringLiteral("user already exists"));
    const QString id = QStringLiteral("U-%1").arg(++state.proximoId);
    state.usuarios << qMakePair(token, id);
    // A braced pair starting with a string becomes an object member, hence {"data":{"id":"U-1"}}
    // for the first user.
    return jsonAnswer(state.criado ? 201 : 200, json{{"data", {{"id", id.toStdString()}}}});
}

LoopbackResponse excluir(WhatsAppGatewayServer::State& state, const QString& bruto) {
    // Matched on the encoded path, so an id holding "%2F" stays one segment. `*` rather than `+`
    // lets an empty id through to be counted below.
    static const QRegularExpression caminho(QStringLiteral("^admin/users/([^/]*)/full$"));
    const QRegularExpressionMatch m = caminho.match(bruto);
    if (!m.hasMatch()) return WhatsAppGatewayServer::erro(404, QStringLiteral("not found"));
    const QString id = QUrl::fromPercentEncoding(m.captured(1).toUtf8());
    if (id.isEmpty()) {
        ++state.exclusoesSemId;
        return WhatsAppGatewayServer::erro(404, QStringLiteral("user not found"));
    }
    for (qsizetype i = 0; i < state.usuarios.size(); ++i) {
        if (state.usuarios[i].second != id) continue;
        // takeAt shifts the later users down, which is harmless because the loop ends here.
        // Dropping the token from both sets lets it register again with no session or login left
        // over.
        const QString token = state.usuarios.takeAt(i).first;
        state.sessoes.remove(token);
        state.logados.remove(token);
        return jsonAnswer(200, json::object());
    }
    return WhatsAppGatewayServer::erro(404, QStringLiteral("user not found"));
}

// `bruto` is the path below the root as it came, still percent-encoded.
LoopbackResponse atender(WhatsAppGatewayServer::State& state, const LoopbackRequest& request, const QString& bruto) {
    const QString token = QString::fromUtf8(request.header("token"));
    if (request.method == QLatin1String("POST") && bruto == QLatin1String("admin/users")) return registrar(state, request);
    if (request.method == QLatin1String("DELETE")) return excluir(state, bruto);
    if (request.method == QLatin1String("POST") && bruto == QLatin1String("session/connect")) {
        if (state.sessoes.contains(token)) return WhatsAppGatewayServer::erro(500, QStringLiteral("already connected"));
        state.sessoes.insert(token);
        return jsonAnswer(200, json::object());
    }
    if (request.method == QLatin1String("GET") && bruto == QLatin1String("session/qr")) {
        // Checked before the session, so a scanned token gets this answer even if it never
        // connected.
        if (state.logados.contains(token)) return WhatsAppGatewayServer::erro(500, QStringLiteral("already loggedin"));
        if (!state.sessoes.contains(token)) return WhatsAppGatewayServer::erro(500, QStringLiteral("no session"));
        // The number runs across all users: if one token receives code 1, another token's first
        // code is 2.
        const QByteArray png = pngDoQrCode(WhatsAppGatewayServer::textoDoQrCode(token, ++state.qrCodes));
        return WhatsAppGatewayServer::qrCode(QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()));
    }
    return WhatsAppGatewayServer::erro(404, QStringLiteral("not found"));
}

}  // namespace
}  // namespace whatsapp_gateway_server

WhatsAppGatewayServer::WhatsAppGatewayServer(LoopbackHttpServer& server, QString nomeAplicacao)
    : state_(std::make_shared<State>()), server_(server) {
    state_->nomeAplicacao = nomeAplicacao.toUtf8().toBase64();
    for (const char* method : {"GET", "POST", "DELETE"}) {
        // The handler owns a share of the state and does not capture `this`, so it stays valid
        // after this object is gone.
        server.routePattern(QString::fromLatin1(method), QStringLiteral("/whatsapp/(.*)"), [state = state_](const LoopbackRequest& request) {
            namespace w = whatsapp_gateway_server;
            const QString bruto = request.captures.value(0);
            const QString path = QUrl::fromPercentEncoding(bruto.toUtf8());
            // Recorded before the checks, so refused calls show up in requestsTo too, under the
            // decoded path.
            state->answers.record(request, path);
            QMutexLocker lock(&state->mutex);
            if (request.header("X-systemname") != state->nomeAplicacao) return erro(400, QStringLiteral("invalid system name"));
            if (path.startsWith(QLatin1String("admin/"))) {
                if (request.header("Authorization") != kTokenAdministrador) return erro(401, QStringLiteral("unauthorized"));
            } else if (!w::conhecido(*state, QString::fromUtf8(request.header("token")))) {
                return erro(401, QStringLiteral("unauthorized"));
            }
            // A scripted answer replaces the routine altogether: scripting "session/connect"
            // starts no session. Scripts are looked up by decoded path, while atender gets the
            // encoded one.
            if (std::optional<LoopbackResponse> scripted = state->answers.next(request.method, path)) return *scripted;
            return w::atender(*state, request, bruto);
        });
    }
}

void WhatsAppGatewayServer::escanear(const QString& token) {
    QMutexLocker lock(&state_->mutex);
    state_->logados.insert(token);
}

bool WhatsAppGatewayServer::escanearUltimo() {
    QMutexLocker lock(&state_->mutex);
    // last() needs a list that is not empty.
    if (state_->usuarios.isEmpty()) return false;
    state_->logados.insert(state_->usuarios.last().first);
    return true;
}

void WhatsAppGatewayServer::responderCriado(bool criado) {
    QMutexLocker lock(&state_->mutex);
    state_->criado = criado;
}

QStringList WhatsAppGatewayServer::tokens() const {
    QMutexLocker lock(&state_->mutex);
    QStringList tokens;
    for (const auto& [token, id] : state_->usuarios) tokens << token;
    return tokens;
}

int WhatsAppGatewayServer::exclusoesSemId() const {
    QMutexLocker lock(&state_->mutex);
    return state_->exclusoesSemId;
}

int WhatsAppGatewayServer::qrCodesEntregues() const {
    QMutexLocker lock(&state_->mutex);
    // Scripted QR answers are not counted, since only atender advances the number.
    return state_->qrCodes;
}

QString WhatsAppGatewayServer::textoDoQrCode(const QString& token, int n) {
    return QStringLiteral("oskel-whatsapp:%1:%2").arg(token).arg(n);
}

void WhatsAppGatewayServer::script(const QString& method, const QString& path, const QList<LoopbackResponse>& responses) {
    state_->answers.script(method, path, responses);
}

void WhatsAppGatewayServer::scriptOnce(const QString& method, const QString& path, const QList<LoopbackResponse>& responses) {
    state_->answers.scriptOnce(method, path, responses);
}

QList<LoopbackRequest> WhatsAppGatewayServer::requestsTo(const QString& path) const { return state_->answers.requestsTo(path); }

LoopbackResponse WhatsAppGatewayServer::erro(int status, const QString& texto) {
    return LoopbackResponse::of(status, QByteArray::fromStdString(json{{"error", texto.toStdString()}}.dump()));
}

// `texto` goes in unchecked, which lets a test script a blank or malformed QR code.
LoopbackResponse WhatsAppGatewayServer::qrCode(const QString& texto) {
    return LoopbackResponse::of(200, QByteArray::fromStdString(json{{"data", {{"QRCode", texto.toStdString()}}}}.dump()));
}
