#pragma once

#include "app/modules/produto/api/produto_api.h"
#include "pkg_utils/http/http_client.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/stand_ins/oskel_api/produto_consulta_catalogo.h"
#include "testing/test_deployment_settings.h"

// The product lookup's stand-in with the settings that point the lookup at it, for as long as
// the object lives.
struct ProdutoConsultaStandIn {
    ProdutoConsultaStandIn() {
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(server.certificateAuthorityPem());
        server.serveProductLookup();
        url.set(server.produtoConsultaUrl().toUtf8());
        token.set(ProdutoConsultaCatalogo::token());
    }

    OskelApiServer server;
    ScopedEnvironmentVariable url{ProdutoApi::kBaseUrlSetting};
    ScopedEnvironmentVariable token{ProdutoApi::kTokenSetting};
};
