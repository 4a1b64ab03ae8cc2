#pragma once

#include <QList>
#include <QString>
#include <memory>

#include "testing/loopback_http_server.h"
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
class ContaDigitalServer : private conta_digital_server::ServerCertificate, public LoopbackHttpServer {
public:
    static constexpr const char* kToken = "tok-conta-digital-7e21";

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
    // The numbers whose DELETE reached the service, in order, answered or not.
    QList<qint64> deletions() const;
    // The numbers the service cancelled, in order.
    QList<qint64> cancelled() const;

private:
    struct Charges;
    std::shared_ptr<Charges> charges_;
};
