#pragma once

#include "app/shared/utils/coleta_dados.h"
#include "pkg_utils/http/http_client.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/test_deployment_settings.h"

// The maker's usage service stand-in, answering every report with 200, with this test process's
// reports pointed at it for as long as the object lives.
class ColetaDadosStandIn : public OskelApiServer {
public:
    ColetaDadosStandIn() {
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(certificateAuthorityPem());
        endereco_.set(usageUrl().toUtf8());
        chave_.set(kUsageKey);
        serveUsageReports();
    }

private:
    ScopedEnvironmentVariable endereco_{ColetaDados::kBaseUrlSetting};
    ScopedEnvironmentVariable chave_{ColetaDados::kChaveSetting};
};
