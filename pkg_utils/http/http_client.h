#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <atomic>
#include <functional>

#include "pkg_utils/http/http_network_exception.h"

// The one HTTP transport of the application (update download, SEFAZ web services, the cloud
// clients). Synchronous: callers run it on a worker thread. The server's certificate is always
// verified, against the system's authorities plus the shipped ICP-Brasil chain and the
// deployment's extra authorities (DeploymentSettings::kExtraCertificateAuthorityFile); there is
// no switch to turn that off. Connections are kept open between requests and used again by a
// later GET, HEAD, PUT, DELETE or OPTIONS that would have made them the same way (same client
// certificate, same TLS options, same trusted authorities); one the server has closed in the
// meantime is replaced without the caller noticing. Other methods (POST, PATCH) are never sent
// twice, so each opens a connection of its own, unless the request says it is safe to repeat.

using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;
typedef struct ssl_ctx_st SSL_CTX;

struct HttpRequest {
    // The bounds every request has unless it names its own: an outside answer never holds a
    // worker longer, nor fills more memory.
    static constexpr int kTimeoutMs = 30000;
    static constexpr qint64 kMaxBodyBytes = qint64(16) * 1024 * 1024;

    QByteArray method = "GET";
    QString url;
    HttpHeaders headers;
    QByteArray body;
    // When set, the body is this file's content, read while it is sent (never held whole in
    // memory), with its size as the declared length; `body` is then ignored.
    QString bodyFile;
    // The time to connect, and the time of the whole request, from connecting to the answer's
    // last byte (a server that trickles its answer is cut there). A value of 0 or less is the
    // default: there is no request without a limit. Longer ones are for what a caller's own
    // rule names (a file download, the fiscal web services' setting, the cloud's 180 s).
    int connectTimeoutMs = kTimeoutMs;
    int timeoutMs = kTimeoutMs;
    // The most of an answer's body that is read (0 or less: the default); a longer one, declared
    // or sent, ends the request with HttpNetworkFailure::TooLarge instead of being read whole.
    qint64 maxBodyBytes = kMaxBodyBytes;
    bool followRedirects = true;
    // Client certificate for mutual TLS, taken from memory: PEM certificate (leaf first, then
    // any intermediates) and its PEM private key.
    QByteArray clientCertificatePem;
    QByteArray clientPrivateKeyPem;
    // Lets the connection reach a server that predates secure renegotiation (RFC 5746), which
    // OpenSSL refuses by default. Only SEFAZ's web services ask for it: some of their servers
    // still speak the legacy form, and the fiscal documents must reach them all the same.
    bool allowLegacyRenegotiation = false;
    // The caller vouches that the server carrying this POST or PATCH out twice does no harm (it
    // refuses the repeat, and the caller takes that refusal as success), so it may go on a kept
    // connection, which libcurl sends once more should that connection turn out to be closed.
    bool safeToRepeat = false;
    // Called after each received chunk of the body with the bytes so far and the length the
    // answer declared (-1 when it declared none).
    std::function<void(qint64 received, qint64 declaredLength)> progress;
};

struct HttpResponse {
    int status = 0;
    QString reasonPhrase;
    HttpHeaders headers;
    QByteArray body;

    // First value of a header, matched without regard to case; null when absent.
    QByteArray header(const QByteArray& name) const;
};

namespace HttpClient {

// Sends the request and returns whatever status the server answered. Throws
// HttpNetworkException when no answer came (or it came cut short), AppException for a request
// that cannot be made (bad address, unusable client certificate), DeploymentSettingException
// for an https request while the extra authorities' file is set but holds no certificate.
HttpResponse send(const HttpRequest& request);

// While one lives, every request the thread that made it sends ends as soon as `cancelled`
// turns true (within about a second, however slow or silent the server), with
// HttpNetworkFailure::Cancelled; one sent after that ends before it goes out. A worker whose
// owner may have to stop it (closing the window) makes one around its requests. A scope made
// inside another adds its flag to those around it: the request ends on whichever turns true
// first, so one that two owners may stop for reasons of their own ends at once on either.
class CancellationScope {
public:
    explicit CancellationScope(const std::atomic<bool>& cancelled);
    // A scope on a thread that sends a request for another: inside `enclosing` (that thread's
    // innermost scope, or none), which must outlive this one, as if it were made there.
    CancellationScope(const std::atomic<bool>& cancelled, const CancellationScope* enclosing);
    ~CancellationScope();
    CancellationScope(const CancellationScope&) = delete;
    CancellationScope& operator=(const CancellationScope&) = delete;

    // Whether this scope's flag or that of a scope around it turned true.
    bool cancelled() const;
    // The innermost scope the calling thread lives in, if any.
    static const CancellationScope* current();

private:
    const std::atomic<bool>& flag_;
    const CancellationScope* enclosing_;
    // The thread's scope before this one, back when this one ends.
    const CancellationScope* previous_;
};

// Closes the connections kept for later requests (they are opened again as requests need them).
void closeIdleConnections();

// Adds certificate authorities (PEM, one or more) to the trusted set for the rest of the
// process: a private authority such as a local-network server's or a test's.
void trustCertificateAuthorities(const QByteArray& pem);

// How many shipped ICP-Brasil authorities are loaded beside the system's.
int icpBrasilAuthorityCount();

// Sets on a connection's TLS context the options the request asks for; send() calls it on the
// context of every https connection it makes.
void applyTlsOptions(SSL_CTX* context, const HttpRequest& request);

}  // namespace HttpClient
