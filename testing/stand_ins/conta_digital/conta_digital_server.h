#pragma once

#include <QList>
#include <nlohmann/json.hpp>
#include <QString>
#include <memory>
#include <optional>

#include "testing/loopback_http_server.h"
#include "testing/stand_ins/recording_double.h"
#include "testing/temp_folder.h"
#include "testing/test_certificate_authority.h"

namespace conta_digital_server {

// Made before the server, which cannot start serving without it.
struct ServerCertificate {
    TempFolder folder;
    TestCertificateAuthority authority{folder.path()};
    TestCertificate certificate = authority.issueServerCertificate();
};

}  // namespace conta_digital_server

// The digital-account service played by a loopback HTTPS server whose certificate comes from a
// throw-away authority, for as long as the object lives. The charges it knows answer
// DELETE "/api/faturas/<number>" (cancelled once: a second DELETE is 404); every call needs
// "Authorization: Bearer kToken", else it is refused with 401.
// Its encrypted messages: GET "/api/jwks_e" publishes its key set; POST "/api/faturas" with
// "X-Encrypted-Payload" decrypts the compact JWE body (401 with "X-Encrypted-Payload-Error"
// when it was made for a key rotated away or cannot be read) and answers, encrypted for the
// request's "response_jwk" under "X-Encrypted-Response-Payload" when asked, the charge it
// created for a charge body ("valor_cobrado"), else what it received.
// A created charge is numbered from kPrimeiraFatura on, pending, with a BR Code of its amount;
// GET "/api/faturas/<n>/status" answers its status (scripted, or pending until it was polled
// pollsUntilPaid times, then paid; "cancelado" or "estornado" once deleted) and DELETE
// cancels it, or refunds it when paid.
// The account: POST "/api/aplicativo/registrar" (no bearer; the activation code
// kCodigoAtivacao answers {"token": kToken}, another code 422), GET "/api/aplicativo/info",
// POST "/api/usuarios/inscrever" (kept as received, answers {"token": kToken}), and with the
// bearer GET "/api/usuarios/me" (sign-up finished or not), "/api/usuarios/me/handoff" and
// "/api/usuarios/me/saldo" (amounts as text). scriptAccount() replaces their next answers (a
// 422 "endereco_incompleto", a 204, an answer without a member).
// Other routes below "/api/" answer what the test scripted on canned().
class ContaDigitalServer : private conta_digital_server::ServerCertificate, public LoopbackHttpServer {
public:
    static constexpr const char* kToken = "tok-conta-digital-7e21";
    static constexpr const char* kCodigoAtivacao = "A7K2Q9";
    static constexpr const char* kInfoPixPdv = "Taxa de 0,99% por Pix recebido, creditado no mesmo dia.";
    static constexpr qint64 kPrimeiraFatura = 1001;
    static constexpr const char* kFalhaCriacao = "Não foi possível gerar a fatura.";

    ContaDigitalServer();

    // "https://127.0.0.1:<port>/", the service's address as it is configured.
    QString url() const { return baseUrl() + QStringLiteral("/"); }
    const QByteArray& certificateAuthorityPem() const { return authority.certificatePem(); }
    const QString& certificateAuthorityPemPath() const { return authority.certificatePemPath(); }

    // The charges become known to the service.
    void serveCharges(const QList<qint64>& numbers);
    // The charge's DELETE answers `status` with the service's message instead (500, say),
    // after `delayMs`.
    void failCharge(qint64 number, int status, int delayMs = 0);
    // The charge's DELETE answers as the service does again.
    void recoverCharge(qint64 number);
    // The numbers whose DELETE reached the service, in order, answered or not.
    QList<qint64> deletions() const;
    // The numbers the service cancelled, in order.
    QList<qint64> cancelled() const;

    // A new key pair becomes the published one; tokens made for the old one are refused.
    void rotateKey();
    // The published key pair (for an outside tool to decrypt what was captured).
    QByteArray privateKeyPem() const;
    // The next charge answers `status` with `body`, encrypted for the response key when
    // `encrypted`; or its usual answer in plain JSON, without "X-Encrypted-Response-Payload".
    // Each holds for one charge.
    void answerNextCharge(int status, const QByteArray& body, bool encrypted);
    void answerNextChargeInPlain();
    // What the charge route received, decrypted, in order (without "response_jwk"), and the
    // last encrypted body as it came.
    QList<nlohmann::ordered_json> receivedCharges() const;
    QByteArray lastEncryptedBody() const;

    // The numbers of the charges created, in order.
    QList<qint64> createdCharges() const;
    // The `k`-th charge created from now (1 the next) answers 500 kFalhaCriacao instead.
    void failCreation(int k);
    // What the next created charge answers unlike its request, as a faulty or hostile account
    // would: another amount, another payment code, another status (its first payment's). The
    // charge is created and open all the same.
    struct Tampering {
        std::optional<double> amount;
        std::optional<QString> externalCode;
        std::optional<QString> status;
    };
    void tamperNextCreation(const Tampering& tampering);
    // Every answer of the charge routes comes `ms` late (the answers of one group overlap).
    void setLatency(int ms);
    // A created charge's status answers are paid after `polls` pending ones; -1 (at first):
    // it stays pending.
    void setPollsUntilPaid(int polls);
    // The status answers of charge `number`, in turn; the last one holds after that.
    void scriptStatus(qint64 number, const QList<LoopbackResponse>& answers);
    // A status answer: `status`, the end-to-end identifier (null when none) and, when given, the
    // billing time.
    static LoopbackResponse statusAnswer(const QString& status, const std::optional<QString>& endToEnd = std::nullopt,
                                         const QString& faturadoEm = {});

    RecordingDouble& canned() { return canned_; }

    // The account routes' next answers, in turn ("POST", "usuarios/inscrever"); the last one
    // holds after that.
    void scriptAccount(const QString& method, const QString& path, const QList<LoopbackResponse>& responses);
    // Whether "usuarios/me" says the account's sign-up is finished (it is at first).
    void setCadastroCompleto(bool completo);
    // What reached an account route ("usuarios/inscrever"), in order.
    QList<LoopbackRequest> accountRequests(const QString& path) const;

private:
    struct Charges;
    std::shared_ptr<Charges> charges_;
    struct Encrypted;
    std::shared_ptr<Encrypted> encrypted_;
    RecordingDouble canned_;
    struct Account;
    std::shared_ptr<Account> account_;

    void serveEncryptedMessages();
    // The created charge `number` answers its status and deletion routes.
    void serveCreatedCharge(qint64 number);
    // DELETE of a charge the service knows: cancelled (or refunded when paid) once, then 404.
    static LoopbackHandler deletionOf(std::shared_ptr<Charges> state, qint64 number);
    void serveAccount();
};
