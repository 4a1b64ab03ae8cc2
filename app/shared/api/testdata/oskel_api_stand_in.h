#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "app/shared/api/oskel_api.h"
#include "pkg_utils/http/http_client.h"
#include "testing/loopback_http_server.h"
#include "testing/temp_folder.h"
#include "testing/test_certificate_authority.h"
#include "testing/test_deployment_settings.h"

namespace oskel_api_stand_in {

// Made before the server, which cannot start serving without it.
struct ServerCertificate {
    TempFolder folder;
    TestCertificateAuthority authority{folder.path()};
    TestCertificate certificate = authority.issueServerCertificate();
};

}  // namespace oskel_api_stand_in

// The maker's public application API played by a loopback HTTPS server for as long as the
// object lives: the HTTP client trusts its throw-away authority, the application's address of
// the API points at "<server>/api/", the token secret is set and the token exchange answers
// kToken. The application names its calls by their path below that address ("oskel/cadastrar"),
// and so do answer() and requestsTo(); the server's own routes stay at hand for what lies
// outside the API, such as a download.
class OskelApiStandIn : private oskel_api_stand_in::ServerCertificate, public LoopbackHttpServer {
public:
    static constexpr const char* kToken = "tok-9f3a";

    OskelApiStandIn()
        : LoopbackHttpServer(LoopbackTlsOptions{certificate.certificatePemPath, certificate.privateKeyPemPath, {}}) {
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(authority.certificatePem());
        answer(QStringLiteral("token/generate"), QByteArray(R"({"token":")") + kToken + R"("})");
        start();
        OskelApi::setBaseUrl(baseUrl() + pathOf(QString()));
        // A token held from an earlier test would hide the exchange from this one.
        OskelApi::forgetToken();
    }
    ~OskelApiStandIn() {
        OskelApi::setBaseUrl({});
        OskelApi::forgetToken();
    }
    OskelApiStandIn(const OskelApiStandIn&) = delete;
    OskelApiStandIn& operator=(const OskelApiStandIn&) = delete;

    // The path the server sees for the API's `path`.
    static QString pathOf(const QString& path) { return QStringLiteral("/api/") + path; }

    void answer(const QString& path, const LoopbackResponse& response, const QString& method = QStringLiteral("POST")) {
        route(method, pathOf(path), response);
    }
    void answer(const QString& path, const QByteArray& body, int status = 200) {
        LoopbackResponse response;
        response.status = status;
        response.body = body;
        answer(path, response);
    }

    // What reached the API's `path`, in the order it came.
    QList<LoopbackRequest> requestsTo(const QString& path) const {
        QList<LoopbackRequest> found;
        for (const LoopbackRequest& r : requests())
            if (r.path == pathOf(path)) found.append(r);
        return found;
    }
};
