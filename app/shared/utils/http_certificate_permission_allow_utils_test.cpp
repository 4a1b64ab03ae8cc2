#include "app/shared/utils/http_certificate_permission_allow_utils.h"

#include <gtest/gtest.h>

#include "pkg_utils/http/http_client.h"
#include "testing/loopback_http_server.h"
#include "testing/temp_folder.h"
#include "testing/test_certificate_authority.h"

namespace http_certificate_permission_allow_utils_test {

TEST(HttpCertificatePermissionAllowUtilsTest, ServersStillNeedAValidTrustedCertificate) {
    TempFolder folder;
    TestCertificateAuthority trusted(folder.file(QStringLiteral("trusted")));
    TestCertificateAuthority stranger(folder.file(QStringLiteral("stranger")),
                                      QStringLiteral("AC NAO CONFIAVEL"));
    HttpClient::trustCertificateAuthorities(trusted.certificatePem());
    HttpCertificatePermissionAllowUtils::allowAllCertificate();

    TestServerCertificateOptions expired;
    expired.fileName = QStringLiteral("expired");
    expired.validity = TestCertificateValidity::Expired;
    struct Case {
        const char* name;
        TestCertificate cert;
        bool accepted;
    } cases[] = {
        {"valid, trusted", trusted.issueServerCertificate(), true},
        {"expired", trusted.issueServerCertificate(expired), false},
        {"unknown authority", stranger.issueServerCertificate(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackHttpServer server(
            LoopbackTlsOptions{c.cert.certificatePemPath, c.cert.privateKeyPemPath, QString()});
        LoopbackResponse ok;
        ok.body = "ok";
        server.route(QStringLiteral("GET"), QStringLiteral("/arquivo"), ok);
        server.start();
        HttpRequest request;
        request.url = server.baseUrl() + QStringLiteral("/arquivo");
        if (c.accepted) {
            EXPECT_EQ(HttpClient::send(request).body, QByteArray("ok"));
        } else {
            EXPECT_THROW(HttpClient::send(request), HttpNetworkException);
            EXPECT_TRUE(server.requests().isEmpty());
        }
    }
}

}  // namespace http_certificate_permission_allow_utils_test
