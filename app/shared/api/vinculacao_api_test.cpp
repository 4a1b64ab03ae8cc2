#include "app/shared/api/vinculacao_api.h"

#include <gtest/gtest.h>

#include "app/shared/api/api_exception.h"
#include "app/shared/api/geo_localizacao_api.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/test_deployment_settings.h"

namespace {

using json = nlohmann::ordered_json;

// The app-linking and geocoding clients against their routes of the stand-in.
class OtherClientsTest : public ::testing::Test {
protected:
    OtherClientsTest() {
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(server.certificateAuthorityPem());
        address.set(server.vinculacaoUrl().toUtf8());
        key.set(OskelApiServer::kVinculacaoKey);
        geo.set((server.baseUrl() + QStringLiteral("/geo/")).toUtf8());
    }

    OskelApiServer server;
    ScopedEnvironmentVariable address{VinculacaoApi::kBaseUrlSetting};
    ScopedEnvironmentVariable key{VinculacaoApi::kKeySetting};
    ScopedEnvironmentVariable geo{GeoLocalizacaoApi::kBaseUrlSetting};
};

TEST_F(OtherClientsTest, AppLinkingSendsTheBodyInOrderWithItsKeyAndReadsTheLink) {
    const json body = json::parse(R"({"Codigo":"AB12","Aplicativo":2,"CpfCnpj":"1","Detalhes":{"NomeAplicativo":"X"}})");
    for (const QByteArray& reply : {QByteArray(R"({"idVinculacaoAplicativo":"L-1"})"),
                                       QByteArray(R"({"data":{"idVinculacaoAplicativo":"L-1"}})")}) {
        server.serveAppLinking(LoopbackResponse::of(200, reply));
        EXPECT_EQ(VinculacaoApi().post(body), (json{{"idVinculacaoAplicativo", "L-1"}}));
    }
    const LoopbackRequest sent = server.requests().last();
    EXPECT_EQ(sent.body, QByteArray::fromStdString(body.dump()));

    server.serveAppLinking(LoopbackResponse::of(426, {}));
    EXPECT_THROW(VinculacaoApi().post(body), AplicativoDesatualizadoParaSincronizar);
    server.serveAppLinking(LoopbackResponse::of(400, R"({"message":"Código de vinculação inválido."})"));
    try {
        VinculacaoApi().post(body);
        FAIL();
    } catch (const ApiException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Código de vinculação inválido."));
    }
    // A wrong key is refused.
    key.set("outra");
    EXPECT_THROW(VinculacaoApi().post(body), UnauthorizedException);
}

TEST_F(OtherClientsTest, GeocodingGoesBelowItsRootWithTheQueryAsGiven) {
    server.route(QStringLiteral("GET"), QStringLiteral("/geo/maps/api/geocode/json"), LoopbackResponse::of(200, R"({"status":"OK"})"));
    EXPECT_EQ(GeoLocalizacaoApi().get(QStringLiteral("maps/api/geocode/json?address=Rua+A&key=k%26x")),
              (json{{"status", "OK"}}));
    const LoopbackRequest sent = server.requests().last();
    EXPECT_EQ(sent.query, QStringLiteral("address=Rua A&key=k&x"));
}

}  // namespace
