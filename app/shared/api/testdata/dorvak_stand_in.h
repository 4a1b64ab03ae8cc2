#pragma once

#include "app/shared/api/dorvak/dorvak_api.h"
#include "app/shared/time/clock.h"
#include "pkg_utils/http/http_client.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/dorvak/dorvak_server.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/test_deployment_settings.h"

// The tax-data service's double on an HTTPS stand-in, with this test process pointed at it for
// as long as the object lives: the HTTP client trusts the stand-in's authority, the client's
// address and signing secret are the double's, and it accepts kToken. Signatures are checked
// against the application's clock, so a test's manual clock signs and checks alike.
class DorvakStandIn {
public:
    static constexpr const char* kToken = "tok-fiscal-1";

    DorvakStandIn() {
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(server.certificateAuthorityPem());
        url_.set(dorvak.url().toUtf8());
        secret_.set(DorvakServer::kSecret);
        front_.set(frontUrl().toUtf8());
        dorvak.acceptToken(QString::fromLatin1(kToken));
        dorvak.setRelogio([] { return Clock::current().now().toMSecsSinceEpoch(); });
    }

    // The front end's address: nothing answers there, the browser only records it.
    QString frontUrl() const { return server.baseUrl() + QStringLiteral("/fenmar"); }

    OskelApiServer server;
    DorvakServer dorvak{server, server.baseUrl()};

private:
    ScopedEnvironmentVariable url_{DorvakApi::kBaseUrlSetting};
    ScopedEnvironmentVariable secret_{DorvakApi::kSecretSetting};
    ScopedEnvironmentVariable front_{DorvakApi::kFrontUrlSetting};
};
