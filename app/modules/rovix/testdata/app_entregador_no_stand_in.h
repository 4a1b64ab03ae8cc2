#pragma once

#include "app/modules/rovix/api/entregador_api.h"
#include "app/shared/api/vinculacao_api.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/stand_ins/app_entregador/app_entregador_server.h"
#include "testing/test_deployment_settings.h"

// The driver-app client pointed at the app's service on the HTTPS stand-in, which hands out
// its own token (the held token forgotten before and after), and the app-linking client at its
// route of the same stand-in.
class AppEntregadorNoStandIn {
public:
    static constexpr const char* kChave = "a1b2c3d4e5f60718293a4b5c6d7e8f90a1b2c3d4e5f60718293a4b5c6d7e8f90";
    static constexpr const char* kChaveConsulta = "0f9e8d7c6b5a49382716051f2e3d4c5b6a79880f9e8d7c6b5a49382716051f2e";

    AppEntregadorNoStandIn() {
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(server.certificateAuthorityPem());
        url.set(app.url().toUtf8());
        chave.set(kChave);
        chaveConsulta.set(kChaveConsulta);
        vinculacaoUrl.set(server.vinculacaoUrl().toUtf8());
        vinculacaoChave.set(OskelApiServer::kVinculacaoKey);
        EntregadorApi::forgetToken();
    }
    ~AppEntregadorNoStandIn() { EntregadorApi::forgetToken(); }

    // The open-orders check answers this flag.
    void pedidosEmAberto(bool existe) {
        app.script(QStringLiteral("GET"), QStringLiteral("Pedido/VerificaPedidosEmAberto"),
                   {LoopbackResponse::of(200, existe ? R"({"existePedidoAberto":true})" : R"({"existePedidoAberto":false})")});
    }

    OskelApiServer server;
    AppEntregadorServer app{server, QString::fromLatin1(kChave), QString::fromLatin1(kChaveConsulta)};
    ScopedEnvironmentVariable url{EntregadorApi::kBaseUrlSetting};
    ScopedEnvironmentVariable chave{EntregadorApi::kKeySetting};
    ScopedEnvironmentVariable chaveConsulta{EntregadorApi::kConsultaKeySetting};
    ScopedEnvironmentVariable vinculacaoUrl{VinculacaoApi::kBaseUrlSetting};
    ScopedEnvironmentVariable vinculacaoChave{VinculacaoApi::kKeySetting};
};
