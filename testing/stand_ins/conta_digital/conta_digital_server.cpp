/*
 * Plays the digital-account service for tests: charges arrive encrypted, get a number and can then
 * be polled and deleted, next to a set of plain account routes. The POST handler decrypts with the
 * current JwePeer, creates the charge and registers that charge's own status and deletion routes.
 * Those routes and the test's setters meet in shared records, which the handlers hold by shared
 * pointer. Two mutexes guard the charge state; the POST handler takes the Encrypted one first and
 * the Charges one inside it, so code needing both has to keep that order. A setter affects
 * requests handled after it, so call it before the request it is meant for.
 */
#include "testing/stand_ins/conta_digital/conta_digital_server.h"

#include "testing/stand_ins/conta_digital/jwe_peer.h"

#include "pkg_utils/utils/pix_payload.h"

#include <QHash>
#include <mutex>
#include <optional>
#include <utility>
#include <QSet>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>
#include <atomic>
#include <functional>

struct ContaDigitalServer::Charges {
    // Guards what the charge routes and the test share.
    mutable std::mutex mutex;
    // Numbers whose DELETE still succeeds. The first successful one removes the number, which is
    // what turns a second into a 404.
    QSet<qint64> open;
    struct Failure {
        int status = 500;
        int delayMs = 0;
    };
    // Looked up before `open`, so a failing DELETE leaves the charge open and it can still be
    // cancelled after recoverCharge().
    QHash<qint64, Failure> failures;
    QList<qint64> cancelled;

    // `polls` counts the pending and paid answers given by the poll rule, not the scripted ones.
    // `deletedAs` stays empty until a DELETE gets through, and from then on it decides the status
    // answer.
    struct Created {
        int polls = 0;
        QString deletedAs;
        QList<LoopbackResponse> scripted;
    };
    QHash<qint64, Created> created;
    QList<qint64> createdOrder;
    qint64 nextNumber = kPrimeiraFatura;
    // Counts down with each creation and fails the one that brings it to 0; at 0 or below it is
    // off.
    int creationsUntilFailure = 0;
    std::optional<Tampering> tampering;
    int latencyMs = 0;
    // Negative means that polling never makes a charge paid; 0 makes the very first poll answer
    // paid.
    int pollsUntilPaid = -1;
};

namespace {

// The service's message format, used for refusals and for the DELETE answers. dump() throws on
// text that is not valid UTF-8, so messages have to be UTF-8 literals.
LoopbackResponse contaDigitalJson(const char* message, int status) {
    LoopbackResponse response;
    response.status = status;
    response.body = QByteArray::fromStdString(nlohmann::ordered_json{{"message", message}}.dump());
    return response;
}

// The account's answer to a created charge: the body's own fields and its first payment,
// pending, with a BR Code of its amount.
nlohmann::ordered_json createdChargeJson(qint64 number, const nlohmann::ordered_json& body) {
    using json = nlohmann::ordered_json;
    // The defaults below stand in for absent fields only: value() throws when a field is there
    // with an incompatible type, such as an amount sent as text.
    PixDataPayload pix;
    pix.chave = QStringLiteral("8b1d6e52-4b7f-4c56-9d7a-3f0e2c1a9b44");
    pix.valor = body.value("valor_cobrado", 0.0);
    pix.nome = QStringLiteral("CONTA DIGITAL TESTE");
    pix.cidade = QStringLiteral("SAO PAULO");
    // Charge 1001 gets the txid "FAT1001", so each charge's BR Code differs even for equal
    // amounts.
    pix.txid = QStringLiteral("FAT%1").arg(number);
    // Tampering later edits "valor_cobrado", "codigo_externo" and the status of the first entry in
    // "pagamentos", so these names and the one-payment array have to stay in step with the POST
    // handler.
    return json{{"id", number},
                {"nome_fantasia", body.value("nome_fantasia", std::string())},
                {"codigo_externo", body.value("codigo_externo", std::string())},
                {"origem", body.value("origem", std::string())},
                {"tipo", body.value("tipo", std::string())},
                {"valor_cobrado", pix.valor},
                {"pagamentos", json::array({json{{"status", "pendente"},
                                                 {"pix_qrcode", PixPayload::generate(pix).toStdString()},
                                                 {"pix_end_to_end_id", ""},
                                                 {"criado_em", "2026-12-28T10:15:30-03:00"},
                                                 {"instituicao_financeira_cnpj", "18236120000158"},
                                                 {"instituicao_financeira_nome", "Banco Conta Digital S.A."}}})}};
}

}  // namespace

// State of the encrypted exchange, apart from the charges themselves. `current` is set from the
// start and only ever replaced under the mutex, so handlers use it without a null check.
struct ContaDigitalServer::Encrypted {
    std::mutex mutex;
    std::unique_ptr<JwePeer> current = std::make_unique<JwePeer>(QStringLiteral("chave-1"));
    int rotations = 0;
    // `plain` outranks the other fields: with it set, the route uses neither `status` nor `body`
    // and just leaves the answer unencrypted.
    struct Scripted {
        int status = 200;
        QByteArray body;
        bool encrypted = false;
        bool plain = false;
    };
    // A single slot, not a queue: a second script set before a charge arrives replaces the first.
    std::optional<Scripted> next;
    QList<nlohmann::ordered_json> received;
    // Stored before decryption, so it also holds a body that was then refused with 401.
    QByteArray lastBody;
};

// The flag is atomic because the test sets it while a handler may be reading it, with no mutex
// here.
struct ContaDigitalServer::Account {
    ScriptedAnswers answers;
    std::atomic<bool> cadastroCompleto{true};
};

// The certificate paths come from the private base, which is listed first and so is built before
// the server base. The state records exist before the body runs, since the handlers copy their
// pointers. The charge routes are registered before start(), the account routes after it because
// they copy url().
ContaDigitalServer::ContaDigitalServer()
    : LoopbackHttpServer(LoopbackTlsOptions{certificate.certificatePemPath, certificate.privateKeyPemPath, {}}),
      charges_(std::make_shared<Charges>()),
      encrypted_(std::make_shared<Encrypted>()),
      canned_(*this, QStringLiteral("/api/")),
      account_(std::make_shared<Account>()) {
    serveEncryptedMessages();
    start();
    serveAccount();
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
    const std::shared_ptr<Charges> charges = charges_;
    // The whole exchange runs under the Encrypted mutex, so charges are handled one at a time and
    // a key rotation cannot fall between decrypting and answering.
    route(QStringLiteral("POST"), QStringLiteral("/api/faturas"), [this, state, charges](const LoopbackRequest& request) {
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
            // A token made for a replaced key, a malformed one and one with a wrong tag all throw
            // here and get the same 401, so the client cannot tell them apart by the answer.
            content = state->current->decrypt(request.body);
        } catch (const std::exception&) {
            return keyError();
        }
        // The response key is taken out before the content is stored, so receivedCharges() and the
        // "recebido" echo show the message alone.
        const json responseKey = content.value("response_jwk", json());
        content.erase("response_jwk");
        state->received.append(content);
        // Consumed only once decryption has succeeded: a request refused with 400 or 401 leaves
        // the script waiting for the next charge.
        std::optional<Encrypted::Scripted> scripted = std::exchange(state->next, std::nullopt);
        const bool encryptAnswer = request.header("X-Encrypt-Response-Payload") == "true" && responseKey.is_object() &&
                                   !(scripted && scripted->plain);
        LoopbackResponse response;
        // Without a script, or with a plain one, the answer starts as 201 with the content echoed;
        // any other script supplies both status and body.
        response.status = scripted && !scripted->plain ? scripted->status : 201;
        QByteArray body = scripted && !scripted->plain ? scripted->body
                                                       : QByteArray::fromStdString(json{{"recebido", content}}.dump());
        // Any script, a plain one included, skips creation: no number is taken, and a pending
        // failure or tampering waits for a later charge.
        if (!scripted && content.contains("valor_cobrado")) {
            // Stays locked through serveCreatedCharge(), which therefore must not lock this mutex
            // itself, as std::mutex is not recursive.
            const std::lock_guard chargesLock(charges->mutex);
            response.delayMs = charges->latencyMs;
            // With failCreation(2) the next creation takes the count from 2 to 1 and succeeds, and
            // the one after takes it to 0 and answers 500. The failed one uses no number, so
            // createdCharges() has no gap.
            if (charges->creationsUntilFailure > 0 && --charges->creationsUntilFailure == 0) {
                response.status = 500;
                body = QByteArray::fromStdString(json{{"message", kFalhaCriacao}}.dump());
            } else {
                const qint64 number = charges->nextNumber++;
                // A status scripted before the charge came keeps.
                charges->created[number];
                charges->createdOrder.append(number);
                charges->open.insert(number);
                serveCreatedCharge(number);
                json created = createdChargeJson(number, content);
                // Applied to one creation and then forgotten. The BR Code was generated already,
                // so a tampered amount disagrees with the code, which keeps the amount requested.
                if (const std::optional<Tampering> t = std::exchange(charges->tampering, std::nullopt)) {
                    if (t->amount) created["valor_cobrado"] = *t->amount;
                    if (t->externalCode) created["codigo_externo"] = t->externalCode->toStdString();
                    if (t->status) created["pagamentos"][0]["status"] = t->status->toStdString();
                }
                body = QByteArray::fromStdString(created.dump());
            }
        }
        // A script with `encrypted` false goes out as it is and need not be JSON. Whatever is
        // encrypted is parsed first, so an encrypted script must be valid JSON or parse() throws.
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
    // The first rotation gives "chave-2", as the constructor's key is "chave-1". The old pair is
    // destroyed here, so tokens made for it can no longer be opened.
    encrypted_->current = std::make_unique<JwePeer>(QStringLiteral("chave-%1").arg(++encrypted_->rotations + 1));
}

QByteArray ContaDigitalServer::privateKeyPem() const {
    // Gives the current pair only: to decrypt a body captured before a rotation, fetch the PEM
    // before calling rotateKey().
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

// Serves both the charges announced by serveCharges() and the created ones. The handler owns a
// share of the state and needs no server object.
LoopbackHandler ContaDigitalServer::deletionOf(std::shared_ptr<Charges> state, qint64 number) {
    return [state = std::move(state), number](const LoopbackRequest& request) {
        if (request.header("Authorization") != QByteArray("Bearer ") + kToken)
            return contaDigitalJson("Token inválido.", 401);
        std::unique_lock lock(state->mutex);
        LoopbackResponse response;
        if (state->failures.contains(number)) {
            const Charges::Failure failure = state->failures.value(number);
            // Unlocked before sleeping, so a slow failure does not hold up the other charges or
            // the test's setters.
            lock.unlock();
            std::this_thread::sleep_for(std::chrono::milliseconds(failure.delayMs));
            return contaDigitalJson("Erro interno na Conta Digital.", failure.status);
        }
        if (!state->open.remove(number)) {
            response = contaDigitalJson("Fatura não encontrada.", 404);
        } else {
            state->cancelled.append(number);
            response = contaDigitalJson("Fatura cancelada.", 200);
        }
        // Charges known only through serveCharges() normally have no record here, so they get
        // neither latency nor a deleted status.
        if (const auto created = state->created.find(number); created != state->created.end()) {
            response.delayMs = state->latencyMs;
            if (created->deletedAs.isEmpty()) {
                // Paid means that a paid answer was already given. With pollsUntilPaid 2, two
                // pending polls leave `polls` at 2 and a DELETE gives "cancelado"; the third poll
                // answers paid and makes it 3, so a DELETE gives "estornado".
                const bool paid = state->pollsUntilPaid >= 0 && created->polls > state->pollsUntilPaid;
                created->deletedAs = paid ? QStringLiteral("estornado") : QStringLiteral("cancelado");
                created->scripted.clear();
            }
        }
        return response;
    };
}

void ContaDigitalServer::serveCharges(const QList<qint64>& numbers) {
    for (const qint64 number : numbers) {
        {
            // The number is opened before its route exists, so the first DELETE to reach the
            // handler finds it. The lock ends before route() is called.
            const std::lock_guard lock(charges_->mutex);
            charges_->open.insert(number);
        }
        route(QStringLiteral("DELETE"), QStringLiteral("/api/faturas/%1").arg(number), deletionOf(charges_, number));
    }
}

void ContaDigitalServer::serveCreatedCharge(qint64 number) {
    route(QStringLiteral("DELETE"), QStringLiteral("/api/faturas/%1").arg(number), deletionOf(charges_, number));
    route(QStringLiteral("GET"), QStringLiteral("/api/faturas/%1/status").arg(number),
          [state = charges_, number](const LoopbackRequest& request) {
              if (request.header("Authorization") != QByteArray("Bearer ") + kToken)
                  return contaDigitalJson("Token inválido.", 401);
              const std::lock_guard lock(state->mutex);
              Charges::Created& charge = state->created[number];
              LoopbackResponse response;
              // Order matters: deletion beats a script, and a script beats the poll count.
              // Scripted answers leave `polls` alone, so a charge that is paid only by script is
              // deleted as "cancelado".
              if (!charge.deletedAs.isEmpty()) {
                  response = statusAnswer(charge.deletedAs);
              } else if (!charge.scripted.isEmpty()) {
                  // Answers scripted as A, B come out as A, B, B and so on, because the last one
                  // is never removed.
                  response = charge.scripted.size() > 1 ? charge.scripted.takeFirst() : charge.scripted.first();
              } else if (state->pollsUntilPaid >= 0 && charge.polls >= state->pollsUntilPaid) {
                  ++charge.polls;
                  response = statusAnswer(QStringLiteral("pago"), QStringLiteral("E18236120202612281016s0%1").arg(number),
                                          QStringLiteral("2026-12-28T10:16:02-03:00"));
              } else {
                  ++charge.polls;
                  response = statusAnswer(QStringLiteral("pendente"));
              }
              response.delayMs = state->latencyMs;
              return response;
          });
}

LoopbackResponse ContaDigitalServer::statusAnswer(const QString& status, const std::optional<QString>& endToEnd,
                                                  const QString& faturadoEm) {
    // The end-to-end key is always present, null when there is none, while "faturado_em" is left
    // out altogether when empty.
    nlohmann::ordered_json body{{"status", status.toStdString()},
                                {"pix_end_to_end_id", endToEnd ? nlohmann::ordered_json(endToEnd->toStdString())
                                                               : nlohmann::ordered_json(nullptr)}};
    if (!faturadoEm.isEmpty()) body["faturado_em"] = faturadoEm.toStdString();
    return LoopbackResponse::of(200, QByteArray::fromStdString(body.dump()));
}

QList<qint64> ContaDigitalServer::createdCharges() const {
    const std::lock_guard lock(charges_->mutex);
    return charges_->createdOrder;
}

void ContaDigitalServer::failCreation(int k) {
    const std::lock_guard lock(charges_->mutex);
    charges_->creationsUntilFailure = k;
}

void ContaDigitalServer::tamperNextCreation(const Tampering& tampering) {
    const std::lock_guard lock(charges_->mutex);
    charges_->tampering = tampering;
}

void ContaDigitalServer::setLatency(int ms) {
    const std::lock_guard lock(charges_->mutex);
    charges_->latencyMs = ms;
}

void ContaDigitalServer::setPollsUntilPaid(int polls) {
    const std::lock_guard lock(charges_->mutex);
    charges_->pollsUntilPaid = polls;
}

void ContaDigitalServer::scriptStatus(qint64 number, const QList<LoopbackResponse>& answers) {
    const std::lock_guard lock(charges_->mutex);
    // Makes the record if the charge does not exist yet, so 1001 can be scripted before the first
    // creation. An empty list returns the charge to the poll count.
    charges_->created[number].scripted = answers;
}

void ContaDigitalServer::failCharge(qint64 number, int status, int delayMs) {
    const std::lock_guard lock(charges_->mutex);
    charges_->failures.insert(number, Charges::Failure{status, delayMs});
}

void ContaDigitalServer::recoverCharge(qint64 number) {
    const std::lock_guard lock(charges_->mutex);
    charges_->failures.remove(number);
}

// Derived from the recorded requests rather than the charge state, so refused, failed and repeated
// deletions count too.
QList<qint64> ContaDigitalServer::deletions() const {
    QList<qint64> numbers;
    for (const LoopbackRequest& r : requests()) {
        // 13 is the length of "/api/faturas/", which leaves "1001" of "/api/faturas/1001".
        if (r.method == QStringLiteral("DELETE") && r.path.startsWith(QStringLiteral("/api/faturas/")))
            numbers.append(r.path.mid(13).toLongLong());
    }
    return numbers;
}

QList<qint64> ContaDigitalServer::cancelled() const {
    const std::lock_guard lock(charges_->mutex);
    return charges_->cancelled;
}

void ContaDigitalServer::serveAccount() {
    using json = nlohmann::ordered_json;
    const std::shared_ptr<Account> state = account_;
    const QString base = url();
    // Every account route goes through the same steps: record the request, use a scripted answer
    // if there is one, check the bearer, then answer. So refused requests are recorded too, and a
    // scripted answer is given even without a token.
    const auto serve = [this, state](const char* method, const char* path, bool bearer,
                                     std::function<LoopbackResponse(const LoopbackRequest&)> answer) {
        const QString rota = QString::fromLatin1(path);
        route(QString::fromLatin1(method), QStringLiteral("/api/") + rota,
              [state, rota, bearer, answer = std::move(answer)](const LoopbackRequest& request) {
                  state->answers.record(request, rota);
                  if (std::optional<LoopbackResponse> scripted = state->answers.next(request.method, rota)) return *scripted;
                  if (bearer && request.header("Authorization") != QByteArray("Bearer ") + kToken)
                      return contaDigitalJson("Não autorizado", 401);
                  return answer(request);
              });
    };
    serve("POST", "aplicativo/registrar", false, [](const LoopbackRequest& request) {
        // Parsing without exceptions turns bad JSON into a discarded value, which is not an object
        // and so gets the same 422 as a wrong code.
        const json body = json::parse(request.body.toStdString(), nullptr, false);
        if (!body.is_object() || body.value("short_token", std::string()) != kCodigoAtivacao)
            return contaDigitalJson("Código de ativação inválido ou expirado.", 422);
        return LoopbackResponse::of(200, QByteArray::fromStdString(json{{"token", kToken}}.dump()));
    });
    serve("GET", "aplicativo/info", false, [](const LoopbackRequest&) {
        return LoopbackResponse::of(200, QByteArray::fromStdString(json{{"pix_pdv", {{"info", kInfoPixPdv}}}}.dump()));
    });
    serve("POST", "usuarios/inscrever", false, [](const LoopbackRequest& request) {
        if (!json::parse(request.body.toStdString(), nullptr, false).is_object())
            return contaDigitalJson("Requisição inválida", 400);
        return LoopbackResponse::of(200, QByteArray::fromStdString(json{{"token", kToken}}.dump()));
    });
    serve("GET", "usuarios/me", true, [state](const LoopbackRequest&) {
        // An unfinished sign-up is a null date, not a missing field. The flag is read on each
        // request, so a change shows in the next answer.
        const json completo = state->cadastroCompleto ? json("2026-12-01T10:00:00Z") : json(nullptr);
        return LoopbackResponse::of(
            200, QByteArray::fromStdString(json{{"nome", "Mercado Boa Vista"}, {"cadastro_completo_em", completo}}.dump()));
    });
    serve("GET", "usuarios/me/handoff", true, [base](const LoopbackRequest& request) {
        // The request's query is passed on unchanged: "a=1" ends up as "handoff/8f3a?a=1", and
        // without a query no "?" is added.
        const QString destino = base + QStringLiteral("handoff/8f3a") +
                                (request.query.isEmpty() ? QString() : QStringLiteral("?") + request.query);
        return LoopbackResponse::of(200, QByteArray::fromStdString(json{{"redirect_url", destino.toStdString()}}.dump()));
    });
    serve("GET", "usuarios/me/saldo", true, [](const LoopbackRequest&) {
        return LoopbackResponse::of(200, R"({"saldo_disponivel":"1520.75","saldo_a_receber":"310.2"})");
    });
}

void ContaDigitalServer::scriptAccount(const QString& method, const QString& path, const QList<LoopbackResponse>& responses) {
    account_->answers.script(method, path, responses);
}

void ContaDigitalServer::setCadastroCompleto(bool completo) { account_->cadastroCompleto = completo; }

QList<LoopbackRequest> ContaDigitalServer::accountRequests(const QString& path) const {
    return account_->answers.requestsTo(path);
}
