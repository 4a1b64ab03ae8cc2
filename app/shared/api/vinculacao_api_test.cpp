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

// Each answer the linking service can give reaches the caller as the object it reads the link
// id from, or as the exception whose message the operator sees.
TEST_F(OtherClientsTest, EveryAnswerOfTheLinkingServiceReachesTheCallerAsAnObjectOrAMessage) {
    const json body = json::parse(R"({"Codigo":"AB12","Aplicativo":2})");
    const auto atrasado = [] {
        LoopbackResponse r = LoopbackResponse::of(200, R"({"idVinculacaoAplicativo":"L-1"})");
        r.delayMs = 3000;
        return r;
    };
    struct Caso {
        const char* nome;
        std::optional<LoopbackResponse> resposta;  // none: nothing listens
        std::optional<json> lido;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"plain", LoopbackResponse::of(200, R"({"idVinculacaoAplicativo":"L-1"})"), json{{"idVinculacaoAplicativo", "L-1"}}, ""},
        {"under data", LoopbackResponse::of(200, R"({"data":{"idVinculacaoAplicativo":"L-2"}})"),
         json{{"idVinculacaoAplicativo", "L-2"}}, ""},
        {"no content", LoopbackResponse::of(204), json::object(), ""},
        {"without the id", LoopbackResponse::of(200, R"({"status":"ok"})"), json{{"status", "ok"}}, ""},
        {"id as a number", LoopbackResponse::of(200, R"({"idVinculacaoAplicativo":17})"), json{{"idVinculacaoAplicativo", 17}}, ""},
        {"outdated", LoopbackResponse::of(426), std::nullopt,
         "A versão do sistema está inferior à versão dos demais dispositivos desta empresa.\nAtualize-o para continuar com a "
         "sincronização."},
        {"refused code", LoopbackResponse::of(400, R"({"message":"Código expirado."})"), std::nullopt, "Código expirado."},
        {"server error", LoopbackResponse::of(500, R"({"message":"Falha ao vincular."})"), std::nullopt, "Erro interno no servidor."},
        {"late", atrasado(), std::nullopt, "Tempo limite de conexão excedido."},
        {"nobody listening", std::nullopt, std::nullopt, "Não foi possível se comunicar com o servidor."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.resposta)
            server.serveAppLinking(*c.resposta);
        else
            server.stop();
        const qsizetype antes = server.requests().size();
        std::optional<json> lido;
        QString mensagem;
        try {
            lido = VinculacaoApi(c.resposta && c.resposta->delayMs ? 300 : VinculacaoApi::kTimeoutMs).post(body);
        } catch (const AppException& e) {
            mensagem = e.message();
        }
        EXPECT_EQ(lido, c.lido);
        EXPECT_EQ(mensagem, QString::fromUtf8(c.mensagem));
        if (c.resposta) {
            ASSERT_EQ(server.requests().size(), antes + 1);
            EXPECT_EQ(server.requests().last().body, QByteArray::fromStdString(body.dump())) << "kept as sent";
        }
    }
}

TEST_F(OtherClientsTest, GeocodingGoesBelowItsRootWithTheQueryAsGiven) {
    server.route(QStringLiteral("GET"), QStringLiteral("/geo/maps/api/geocode/json"), LoopbackResponse::of(200, R"({"status":"OK"})"));
    EXPECT_EQ(GeoLocalizacaoApi().get(QStringLiteral("maps/api/geocode/json?address=Rua+A&key=k%26x")),
              (json{{"status", "OK"}}));
    const LoopbackRequest sent = server.requests().last();
    EXPECT_EQ(sent.query, QStringLiteral("address=Rua A&key=k&x"));
}

}  // namespace
