#include "testing/stand_ins/dorvak/dorvak_server.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <QUrl>
#include <mutex>
#include <nlohmann/json.hpp>

struct DorvakServer::State {
    std::mutex mutex;
    QString token;
    int waiting = 0;
    ScriptedAnswers answers;
};

namespace dorvak_server {
namespace {

QByteArray hmacHex(const QByteArray& text) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), DorvakServer::kSecret, static_cast<int>(qstrlen(DorvakServer::kSecret)),
         reinterpret_cast<const unsigned char*>(text.constData()), text.size(), mac, &length);
    return QByteArray(reinterpret_cast<const char*>(mac), static_cast<int>(length)).toHex();
}

}  // namespace
}  // namespace dorvak_server

DorvakServer::DorvakServer(LoopbackHttpServer& server, QString baseUrl)
    : state_(std::make_shared<State>()), baseUrl_(std::move(baseUrl)) {
    for (const char* method : {"GET", "POST", "PUT", "DELETE"}) {
        server.routePattern(QString::fromLatin1(method), QStringLiteral("/dorvak/(.*)"), [state = state_](const LoopbackRequest& request) {
            using json = nlohmann::ordered_json;
            const QString path = QUrl::fromPercentEncoding(request.captures.value(0).toUtf8());
            state->answers.record(request, path);
            const QByteArray sso = request.header("sso");
            const json content = json::parse(QByteArray::fromBase64(sso).toStdString(), nullptr, false);
            if (sso.isEmpty() || !content.is_object() || !content.contains("timestamp") ||
                request.header("sig") != dorvak_server::hmacHex(sso) || request.header("nomeDispositivoPdv").isEmpty())
                return LoopbackResponse::of(400, R"({"message":"Assinatura inválida."})");
            const std::lock_guard lock(state->mutex);
            const json token = content.value("token", json());
            if (content.contains("token") && (!token.is_string() || QString::fromStdString(token.get<std::string>()) != state->token))
                return LoopbackResponse::of(401, R"({"message":"Token inválido."})");
            if (request.method == QLatin1String("GET") && path == QLatin1String("Sincronizacoes/Polling"))
                return LoopbackResponse::of(200, QByteArray::fromStdString(json{{"quantidadeSincronizacoes", state->waiting}}.dump()));
            return state->answers.next(request.method, path).value_or(LoopbackResponse::of(404, R"({"message":"Não encontrado."})"));
        });
    }
}

void DorvakServer::acceptToken(const QString& token) {
    const std::lock_guard lock(state_->mutex);
    state_->token = token;
}

void DorvakServer::setWaiting(int count) {
    const std::lock_guard lock(state_->mutex);
    state_->waiting = count;
}

void DorvakServer::script(const QString& method, const QString& path, const QList<LoopbackResponse>& responses) {
    state_->answers.script(method, path, responses);
}

QList<LoopbackRequest> DorvakServer::requestsTo(const QString& path) const { return state_->answers.requestsTo(path); }
