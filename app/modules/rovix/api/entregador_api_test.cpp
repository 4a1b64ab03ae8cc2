#include "app/modules/rovix/api/entregador_api.h"

#include <gtest/gtest.h>

#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/app_entregador/app_entregador_server.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/test_deployment_settings.h"

namespace {

using json = nlohmann::ordered_json;

// Differs from the consultation key below, so the "Chave" header shows which of the two settings a
// call used.
constexpr const char* kChave = "a1b2c3d4e5f60718293a4b5c6d7e8f90a1b2c3d4e5f60718293a4b5c6d7e8f90";
constexpr const char* kChaveConsulta = "0f9e8d7c6b5a49382716051f2e3d4c5b6a79880f9e8d7c6b5a49382716051f2e";

LoopbackResponse token(const char* value) {
    return LoopbackResponse::of(200, QByteArray(R"({"token":")") + value + R"("})");
}

// The driver-app client against the app's one stand-in, every answer here scripted.
class EntregadorApiTest : public ::testing::Test {
protected:
    EntregadorApiTest() {
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(server.certificateAuthorityPem());
        url.set(app.url().toUtf8());
        chave.set(kChave);
        chaveConsulta.set(kChaveConsulta);
        // The token outlives a test, being held for the process; one left by an earlier test would
        // change the first request here.
        EntregadorApi::forgetToken();
        app.script(QStringLiteral("POST"), QStringLiteral("Auth/autenticar"), {token("tok-e1")});
    }
    ~EntregadorApiTest() override { EntregadorApi::forgetToken(); }

    OskelApiServer server;
    // Declared after server, from which it is built, so it is also destroyed before it.
    AppEntregadorServer app{server, QString::fromLatin1(kChave), QString::fromLatin1(kChaveConsulta)};
    ScopedEnvironmentVariable url{EntregadorApi::kBaseUrlSetting};
    ScopedEnvironmentVariable chave{EntregadorApi::kKeySetting};
    ScopedEnvironmentVariable chaveConsulta{EntregadorApi::kConsultaKeySetting};
};

TEST_F(EntregadorApiTest, TheTokenComesFromTheKeyAndTheLocationIsAskedWithTheConsultationKey) {
    // The 401 makes the client authenticate; the 200 answers the repeated request.
    app.script(QStringLiteral("GET"), QStringLiteral("Pedido/VerificaPedidosEmAberto"),
               {LoopbackResponse::of(401), LoopbackResponse::of(200, R"({"existePedidoAberto":false})")});
    app.script(QStringLiteral("GET"), QStringLiteral("Localizacao/entregador/V-9"), {LoopbackResponse::of(200, R"({"lat":1})")});

    EXPECT_EQ(EntregadorApi::get(QStringLiteral("Pedido/VerificaPedidosEmAberto"),
                                 {{QStringLiteral("cpfCnpj"), QStringLiteral("11222333000181")}}),
              json({{"existePedidoAberto", false}}));
    const QList<LoopbackRequest> autenticacoes = app.requestsTo(QStringLiteral("Auth/autenticar"));
    ASSERT_EQ(autenticacoes.size(), 1);
    EXPECT_EQ(json::parse(autenticacoes[0].body.toStdString()),
              (json{{"ids", json::array()}, {"userRole", "Admin"}, {"chave", kChave}}));
    // The last request is the repeated one, so it has to carry the token just issued along with
    // the original key and query.
    const LoopbackRequest repetida = app.requestsTo(QStringLiteral("Pedido/VerificaPedidosEmAberto")).last();
    EXPECT_EQ(repetida.header("Authorization"), "Bearer tok-e1");
    EXPECT_EQ(repetida.header("Chave"), kChave);
    EXPECT_EQ(repetida.query, QStringLiteral("cpfCnpj=11222333000181"));

    // The third argument chooses the consultation key; the calls above leave it at its default,
    // the driver-app key.
    EntregadorApi::get(QStringLiteral("Localizacao/entregador/V-9"), {}, true);
    EXPECT_EQ(app.requestsTo(QStringLiteral("Localizacao/entregador/V-9")).last().header("Chave"), kChaveConsulta);
}

TEST_F(EntregadorApiTest, FourRefusalsMakeThreeAuthenticationsAndReachTheCaller) {
    const LoopbackResponse recusa = LoopbackResponse::of(401);
    // The first request and three repeats use up the four refusals. The 200 behind them would be
    // reached by a fifth request, so an extra repeat would make the call succeed and the test
    // fail.
    app.script(QStringLiteral("POST"), QStringLiteral("Pedido"),
               {recusa, recusa, recusa, recusa, LoopbackResponse::of(200, R"({"id":"P-1"})")});
    EXPECT_THROW(EntregadorApi::post(QStringLiteral("Pedido"), json{{"id", "1"}}), UnauthorizedException);
    EXPECT_EQ(app.requestsTo(QStringLiteral("Pedido")).size(), 4);
    EXPECT_EQ(app.requestsTo(QStringLiteral("Auth/autenticar")).size(), 3);

    // A refused authentication is never repeated: it is the call's failure at once.
    app.script(QStringLiteral("POST"), QStringLiteral("Auth/autenticar"), {recusa});
    // One request is expected here: its 401 leads to an authentication that is itself refused, so
    // there is no new token to repeat it with.
    app.script(QStringLiteral("PUT"), QStringLiteral("Pedido/finalizarEntrega"), {recusa});
    EXPECT_THROW(EntregadorApi::put(json{{"id", "1"}}), UnauthorizedException);
    EXPECT_EQ(app.requestsTo(QStringLiteral("Pedido/finalizarEntrega")).size(), 1);
    // Three from the post above and one from this put.
    EXPECT_EQ(app.requestsTo(QStringLiteral("Auth/autenticar")).size(), 4);
}

TEST_F(EntregadorApiTest, OrdersAreReadByIdsAndARemovalReadsNothingOfItsAnswer) {
    app.script(QStringLiteral("GET"), QStringLiteral("Pedido/getByIds"), {LoopbackResponse::of(200, R"([{"id":"1"}])")});
    // Plain text is no valid JSON, so del() passes here as long as it leaves the body unparsed.
    // The status still counts, as the 500 below shows.
    LoopbackResponse texto = LoopbackResponse::of(200, "removido");
    texto.contentType = "text/plain";
    app.script(QStringLiteral("DELETE"), QStringLiteral("Pedido"), {texto});
    app.script(QStringLiteral("DELETE"), QStringLiteral("Pedido/erro"), {LoopbackResponse::of(500, R"({"message":"x"})")});

    EXPECT_EQ(EntregadorApi::getAll({{QStringLiteral("ids"), QStringLiteral("1,2")}}), json::parse(R"([{"id":"1"}])"));
    EXPECT_EQ(app.requestsTo(QStringLiteral("Pedido/getByIds")).last().query, QStringLiteral("ids=1,2"));
    EXPECT_NO_THROW(EntregadorApi::del(QStringLiteral("Pedido")));
    EXPECT_THROW(EntregadorApi::del(QStringLiteral("Pedido/erro")), ApiException);
}

}  // namespace
