#include "testing/stand_ins/conta_digital/conta_digital_server.h"

#include "testing/stand_ins/conta_digital/jwe_peer.h"

#include <QHash>
#include <mutex>
#include <optional>
#include <utility>
#include <QSet>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

struct ContaDigitalServer::Charges {
    QSet<qint64> open;
    struct Failure {
        int status = 500;
        int delayMs = 0;
    };
    QHash<qint64, Failure> failures;
    QList<qint64> cancelled;
};

namespace {

LoopbackResponse contaDigitalJson(const char* message, int status) {
    LoopbackResponse response;
    response.status = status;
    response.body = QByteArray::fromStdString(nlohmann::ordered_json{{"message", message}}.dump());
    return response;
}

}  // namespace

struct ContaDigitalServer::Encrypted {
    std::mutex mutex;
    std::unique_ptr<JwePeer> current = std::make_unique<JwePeer>(QStringLiteral("chave-1"));
    int rotations = 0;
    struct Scripted {
        int status = 200;
        QByteArray body;
        bool encrypted = false;
        bool plain = false;
    };
    std::optional<Scripted> next;
    QList<nlohmann::ordered_json> received;
    QByteArray lastBody;
};

ContaDigitalServer::ContaDigitalServer()
    : LoopbackHttpServer(LoopbackTlsOptions{certificate.certificatePemPath, certificate.privateKeyPemPath, {}}),
      charges_(std::make_shared<Charges>()),
      encrypted_(std::make_shared<Encrypted>()),
      canned_(*this, QStringLiteral("/api/")) {
    serveEncryptedMessages();
    start();
}

void ContaDigitalServer::serveEncryptedMessages() {
    using json = nlohmann::ordered_json;
    const std::shared_ptr<Encrypted> state = encrypted_;
    route(QStringLiteral("GET"), QStringLiteral("/api/jwks_e"), [state](const LoopbackRequest&) {
        const std::lock_guard lock(state->mutex);
        LoopbackResponse response;
        response.body = QByteArray::fromStdString(json{{"keys", json::array({state->current->publicJwk()})}}.dump());
        return response;
    });
    route(QStringLiteral("POST"), QStringLiteral("/api/faturas"), [state](const LoopbackRequest& request) {
        const std::lock_guard lock(state->mutex);
        const auto keyError = [] {
            LoopbackResponse response = contaDigitalJson("Chave de criptografia inválida.", 401);
            response.headers.append({QByteArrayLiteral("X-Encrypted-Payload-Error"), QByteArrayLiteral("true")});
            return response;
        };
        if (request.header("X-Encrypted-Payload") != "true") return contaDigitalJson("Requisição não criptografada.", 400);
        state->lastBody = request.body;
        json content;
        try {
            content = state->current->decrypt(request.body);
        } catch (const std::exception&) {
            return keyError();
        }
        const json responseKey = content.value("response_jwk", json());
        content.erase("response_jwk");
        state->received.append(content);
        std::optional<Encrypted::Scripted> scripted = std::exchange(state->next, std::nullopt);
        const bool encryptAnswer = request.header("X-Encrypt-Response-Payload") == "true" && responseKey.is_object() &&
                                   !(scripted && scripted->plain);
        LoopbackResponse response;
        response.status = scripted && !scripted->plain ? scripted->status : 201;
        const QByteArray body = scripted && !scripted->plain
                                    ? scripted->body
                                    : QByteArray::fromStdString(json{{"recebido", content}}.dump());
        if (encryptAnswer && (!scripted || scripted->plain || scripted->encrypted)) {
            response.body = JwePeer::encryptFor(json::parse(body.toStdString()), responseKey);
            response.contentType = "text/plain";
            response.headers.append({QByteArrayLiteral("X-Encrypted-Response-Payload"), QByteArrayLiteral("true")});
        } else {
            response.body = body;
        }
        return response;
    });
}

void ContaDigitalServer::rotateKey() {
    const std::lock_guard lock(encrypted_->mutex);
    encrypted_->current = std::make_unique<JwePeer>(QStringLiteral("chave-%1").arg(++encrypted_->rotations + 1));
}

QByteArray ContaDigitalServer::privateKeyPem() const {
    const std::lock_guard lock(encrypted_->mutex);
    return encrypted_->current->privateKeyPem();
}

void ContaDigitalServer::answerNextCharge(int status, const QByteArray& body, bool encrypted) {
    const std::lock_guard lock(encrypted_->mutex);
    encrypted_->next = Encrypted::Scripted{status, body, encrypted, false};
}

void ContaDigitalServer::answerNextChargeInPlain() {
    const std::lock_guard lock(encrypted_->mutex);
    encrypted_->next = Encrypted::Scripted{200, {}, false, true};
}

QList<nlohmann::ordered_json> ContaDigitalServer::receivedCharges() const {
    const std::lock_guard lock(encrypted_->mutex);
    return encrypted_->received;
}

QByteArray ContaDigitalServer::lastEncryptedBody() const {
    const std::lock_guard lock(encrypted_->mutex);
    return encrypted_->lastBody;
}

void ContaDigitalServer::serveCharges(const QList<qint64>& numbers) {
    // Set between calls, while no handler runs.
    for (const qint64 number : numbers) {
        charges_->open.insert(number);
        const std::shared_ptr<Charges> state = charges_;
        route(QStringLiteral("DELETE"), QStringLiteral("/api/faturas/%1").arg(number),
              [state, number](const LoopbackRequest& request) {
                  if (request.header("Authorization") != QByteArray("Bearer ") + kToken)
                      return contaDigitalJson("Token inválido.", 401);
                  if (state->failures.contains(number)) {
                      const Charges::Failure failure = state->failures.value(number);
                      std::this_thread::sleep_for(std::chrono::milliseconds(failure.delayMs));
                      return contaDigitalJson("Erro interno na Conta Digital.", failure.status);
                  }
                  if (!state->open.remove(number)) return contaDigitalJson("Fatura não encontrada.", 404);
                  state->cancelled.append(number);
                  return contaDigitalJson("Fatura cancelada.", 200);
              });
    }
}

void ContaDigitalServer::failCharge(qint64 number, int status, int delayMs) {
    charges_->failures.insert(number, Charges::Failure{status, delayMs});
}

QList<qint64> ContaDigitalServer::deletions() const {
    QList<qint64> numbers;
    for (const LoopbackRequest& r : requests()) {
        if (r.method == QStringLiteral("DELETE") && r.path.startsWith(QStringLiteral("/api/faturas/")))
            numbers.append(r.path.mid(13).toLongLong());
    }
    return numbers;
}

QList<qint64> ContaDigitalServer::cancelled() const { return charges_->cancelled; }
