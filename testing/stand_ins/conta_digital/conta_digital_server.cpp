#include "testing/stand_ins/conta_digital/conta_digital_server.h"

#include <QHash>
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

ContaDigitalServer::ContaDigitalServer()
    : LoopbackHttpServer(LoopbackTlsOptions{certificate.certificatePemPath, certificate.privateKeyPemPath, {}}),
      charges_(std::make_shared<Charges>()) {
    start();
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
