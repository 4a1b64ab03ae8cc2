#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "testing/loopback_http_server.h"
#include "testing/temp_folder.h"
#include "testing/test_certificate_authority.h"

// The maker's public application API played by a loopback HTTPS server whose certificate comes
// from a throw-away authority, for as long as the object lives. The tests and the sandbox
// program both use it; neither the authority nor the address ever reaches a real installation.
// Calls are named by their path below apiUrl() ("oskel/cadastrar"), as the application names
// them; the server's own routes stay at hand for what lies outside the API, such as a download.

// One account the service knows, answered by serveTestCompany().
struct OskelApiTestCompany {
    QString cnpj;  // digits only; requests may send it masked
    QString nome;
    QString telefone;
    QString email;
    int codigoCidade = 0;
    // The four digits the service "mails" for the e-mail verification and the confirmations.
    QString codigoEmail;
    // Whether the account was activated on some device before; "oskel/conta_ativada" sets it.
    bool contaAtivada = false;
    // The account at the maker's customer portal, answered by "oskel/conta_portal": the
    // customer id (none for a company that is its own partner), the partner's id (0 for none).
    std::optional<qint64> idClientePortal;
    qint64 idParceiroPortal = 0;
    bool parceiroProprio = false;
    // Whether the maker accredited the company for PAF-NFC-e, as "oskel/conta_portal" says.
    bool pafNfceCredenciado = false;
    // The server environment the portal names for the company in "oskel/consultar" (the code of
    // the cloud, 1, or of a local-network server, 2 or 3); none leaves it out, which reads as the
    // cloud.
    std::optional<int> ambienteServidorCloud;

    // The company the sandbox activates through "Ativar conta": a legal entity in São Paulo
    // whose e-mail code is "2468", customer 5012 of the portal's partner 77.
    static OskelApiTestCompany mercadoExemplo();
    // A company in Florianópolis (Santa Catarina), accredited for PAF-NFC-e, with the same
    // e-mail code and portal ids: the sandbox's company when STAND_IN_EMPRESA is "sc".
    static OskelApiTestCompany lojaFlorianopolis();
};

// A copy of a company's certificate kept by the service, answered by serveCertificateCopies().
struct OskelApiCertificateCopy {
    int id = 0;
    QString uuid;
    QString nome;           // the certificate's subject
    QString vencimento;     // ISO-8601, or null
    QString senha;
    QString idCsc;          // digits, or null
    QString csc;            // or null
    QByteArray pfx;
};

namespace oskel_api_server {

// Made before the server, which cannot start serving without it.
struct ServerCertificate {
    TempFolder folder;
    TestCertificateAuthority authority{folder.path()};
    TestCertificate certificate = authority.issueServerCertificate();
};

}  // namespace oskel_api_server

class OskelApiServer : private oskel_api_server::ServerCertificate, public LoopbackHttpServer {
public:
    // What the token exchange "token/generate" answers, whatever secret it is given.
    static constexpr const char* kToken = "tok-9f3a";
    // The token of the confirmation codes of backup restore and data reset, which come from
    // an exchange of their own, "v1/token/generate".
    static constexpr const char* kConfirmationToken = "tok-v1-5c2e";

    // Serves at once on an ephemeral loopback port.
    OskelApiServer();

    // The API's base address, "https://127.0.0.1:<port>/api/".
    QString apiUrl() const;
    // The authority a client must trust to reach the server (PEM file and its bytes).
    const QString& certificateAuthorityPemPath() const { return authority.certificatePemPath(); }
    const QByteArray& certificateAuthorityPem() const { return authority.certificatePem(); }

    // The path the server sees for the API's `path`.
    static QString pathOf(const QString& path) { return QStringLiteral("/api/") + path; }

    void answer(const QString& path, const LoopbackResponse& response, const QString& method = QStringLiteral("POST"));
    void answer(const QString& path, const QByteArray& body, int status = 200);

    // Answers the onboarding, e-mail verification, customer-portal account, password recovery,
    // usage report and confirmation-code calls as the service does for `company` and for no other CPF/CNPJ: an
    // unknown one does not exist.
    // Each call needs the token of its own exchange in the header "token" (kToken for the
    // application's calls, kConfirmationToken for the confirmation codes), else it is refused
    // with 401.
    void serveTestCompany(const OskelApiTestCompany& company);

    // Answers "certificado_digital/latest" with the last of `copies` for the company `cnpj` (an
    // empty object for any other, or when there is none) and "certificado_digital/<id>" with
    // that copy, as the service does; each call needs the application's token.
    void serveCertificateCopies(const QString& cnpj, const QList<OskelApiCertificateCopy>& copies);
    // "certificado_digital/latest" fails with `status` and the service's message, whoever asks.
    void failLatestCertificateCopy(int status = 500);

    // Answers the update check with `version` as both the latest and the minimum version (with
    // that version's installer), so an application of that version is up to date.
    void serveLatestVersion(const QString& version);
    // How the installer download goes wrong: the transfer cut half-way, or bytes that do not
    // match the SHA-256 the update check announced.
    enum class InstallerFault { none, cut, shaMismatch };
    // Answers the update check with `latest` and `minimum` apart and serves `installer` at
    // "/files/<name>" (its address and SHA-256 announced with them), as `fault` says.
    void serveUpdate(const QString& latest, const QString& minimum, const QByteArray& installer,
                     const QString& name = QStringLiteral("oskel-setup.exe"), InstallerFault fault = InstallerFault::none);

    // What reached the API's `path`, in the order it came.
    QList<LoopbackRequest> requestsTo(const QString& path) const;

    // The maker's payment-order service, on the same server below its own root.
    // The bearer token "empresa/authenticate" hands out to any company.
    static constexpr const char* kOrdemPagamentoToken = "tok-op-71d0";
    // "https://127.0.0.1:<port>/ordem-pagamento/api", with no final slash as the service's
    // address is configured.
    QString ordemPagamentoUrl() const;
    static QString ordemPagamentoPathOf(const QString& path) { return QStringLiteral("/ordem-pagamento/api/") + path; }
    // The order `id` becomes known to the service: "ordemPagamento/<id>" answers `order` to a
    // GET and removes it on a DELETE (a later GET or DELETE is 404). Every call but the
    // authentication needs "Authorization: Bearer kOrdemPagamentoToken", else it is refused
    // with 401; `refusals` more calls are refused with 401 first, whatever their token (an
    // expired token).
    void servePaymentOrder(int id, const QByteArray& order);
    // POST "ordemPagamento" creates an order: it needs the bearer token and a body of the
    // order's own keys, no more, with "idPOS" naming a POS the service knows (knowPos) and
    // "total" a floating number; it answers the order whole, numbered from 1 up, with its
    // "dataHoraCriada" and its POS under "pos", and the order then answers GET and DELETE as a
    // served one. A POST whose "Idempotency-Key" header names an order it created and still
    // holds answers that order and creates none. A `status` of 400 or more makes the creations
    // fail with the service's message instead.
    void acceptPaymentOrders(int status = 200);
    // How the next creation's answer goes wrong after the order was created, as a service in
    // trouble answers: without its "id", cut half-way, or after `delayMs` (a client's time-out).
    enum class PaymentOrderAnswerFault { withoutId, cut, late };
    void faultNextPaymentOrderAnswer(PaymentOrderAnswerFault fault, int delayMs = 0);
    // A created order is answered paid from its `query`-th GET on: finished, with its total
    // paid by credit card on its POS, as if the customer paid it between two looks of the
    // operator's. 0 (the start) leaves every order waiting.
    void payPaymentOrdersOnQuery(int query);
    // The orders created and not deleted since: all of them, or those of one "titulo".
    int livePaymentOrders(const QString& titulo = QString()) const;
    // A POS of the company at the service. "empresa/vincularPOS" with {"codigoVinculacao":
    // `codigo`} answers {"pos":{"id","nome","serial"}} and links it (an unknown code is 400);
    // "empresa/desvincularPOS" with {"idPOS"} of a POS linked unlinks it (else 400). Orders for
    // `id` carry `serial`. Both calls need the bearer token as the orders do.
    void knowPos(int id, const QString& nome, const QString& serial, const QString& codigo = QString());
    // Whether the POS `id` is linked now.
    bool posLinked(int id) const;
    void refusePaymentOrderCalls(int refusals);
    // The order's calls wait `delayMs` and then, with a `status` of 400 or more, answer it with
    // the service's message instead (a service in trouble); 0 and 0 put the order right.
    void troublePaymentOrder(int id, int status, int delayMs = 0);
    // What reached the payment-order service's `path`, in the order it came.
    QList<LoopbackRequest> paymentOrderRequestsTo(const QString& path) const;
    // While held, each payment-order call (creation, read, cancellation) waits for its answer
    // until the hold is released (or 30 s pass): a service that takes its time.
    void holdPaymentOrders(bool hold);
    // How many payment-order calls are waiting on the hold now.
    int paymentOrderCallsHeld() const;

    // The maker's usage service, on the same server below its own root: "Main/Inserir" (usage
    // reports) and "Main/Erro" (error reports) keep what they are sent and answer `status`,
    // refusing with 401 a report whose header "Chave" is not kUsageKey.
    static constexpr const char* kUsageKey = "5e0c9d7a41b2f3868e1d4c7b9a0f2e6d3c8b5a4f1e7d0c9b6a3f8e2d5c1b4a7f";
    // "https://127.0.0.1:<port>/uso/", with the final slash the service's address ends in.
    QString usageUrl() const;
    static QString usagePathOf(const QString& path) { return QStringLiteral("/uso/") + path; }
    void serveUsageReports(int status = 200);
    // While held, every report is kept as it arrives and its answer waits until the hold is
    // released (or 30 s pass): a service that takes its time.
    void holdUsageReports(bool hold);
    // What reached the usage service's `path`, in the order it came.
    QList<LoopbackRequest> usageRequestsTo(const QString& path) const;
    // How many reports have had their answer.
    int usageReportsAnswered() const;

    // The maker's app-linking service, on the same server below its own root.
    static constexpr const char* kVinculacaoKey = "dGVzdGUtdmluY3VsYWNhby1jaGF2ZTE=";
    // "https://127.0.0.1:<port>/vinculacao/api/", as the service's address is configured.
    QString vinculacaoUrl() const;
    static QString vinculacaoPathOf(const QString& path) { return QStringLiteral("/vinculacao/api/") + path; }
    // "v1/vinculacao-aplicativo" answers `answer` to a request whose "Chave" is kVinculacaoKey
    // and that carries the device-information header "appVersion", else 401.
    void serveAppLinking(const LoopbackResponse& answer);

    // The maker's product lookup, on the same server below its own root:
    // "https://127.0.0.1:<port>/produto-consulta/api/", as the service's address is configured.
    QString produtoConsultaUrl() const;
    static QString produtoConsultaPathOf(const QString& path) { return QStringLiteral("/produto-consulta/api/") + path; }
    // "v1/produtos/consulta/<UF>/<barcode>" answers ProdutoConsultaCatalogo's answer for the
    // barcode (one path segment, decoded) to a request whose header "token" is
    // ProdutoConsultaCatalogo::token(), else 401.
    void serveProductLookup();
    // What reached the lookup, in the order it came.
    QList<LoopbackRequest> produtoConsultaRequests() const;

    // The maker's release history, on the same server below its own root:
    // "https://127.0.0.1:<port>/historico", as the history's address is configured.
    QString releaseHistoryUrl() const;
    // "api/Item/historico/1" answers the notes of `version` and of one older release, newest
    // first, in the shape the built-in notes have.
    void serveReleaseHistory(const QString& version);

private:
    struct PaymentOrders;
    std::shared_ptr<PaymentOrders> paymentOrders_;
    struct AnswerHold;
    std::shared_ptr<AnswerHold> usageHold_;
};
