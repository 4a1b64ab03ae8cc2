/*
 * Exercises the centralised-base client through real requests to one double that answers on two
 * listeners, the cloud and the shop's local server. The fixture points the client's environment
 * settings at the double, publishes a device state with setEstado() and clears the token. Tests
 * edit their own copy, `estado`, and must publish it again before the client sees the change.
 * State and token live in the client, not in the fixture, so they are reset on both sides of a
 * test. What a call did is mostly judged from the requests the double recorded and the tokens it
 * issued.
 */
#include "app/shared/api/base_centralizada_api.h"

#include <gtest/gtest.h>

#include "app/shared/dtos/i_base_centralizada.h"
#include "app/shared/utils/encrypt.h"
#include "testing/bounded_requests.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/base_centralizada/fake_centralized_base.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/test_deployment_settings.h"
#include "testing/unanswered_port.h"

namespace {

using json = nlohmann::ordered_json;
namespace Bc = BaseCentralizadaApi;

const QString kCnpj = QStringLiteral("11222333000181");
const QString kDispositivo = QStringLiteral("7c1e2d3a-0b4f-4a5e-8d6c-9f0a1b2c3d4e");

// The client against the centralised base's double: the cloud on the HTTPS stand-in, the
// shop's local server on a plain listener of the same double.
class BaseCentralizadaApiTest : public ::testing::Test {
protected:
    BaseCentralizadaApiTest() {
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(cloud.certificateAuthorityPem());
        local.start();
        // Both listeners share the scripted answers, the accepted company and the issued tokens,
        // so only the listener that recorded a request tells which address the client picked.
        base.serveAlsoOn(local);
        // The same kCnpj is registered here and published in `estado` below, so a token requested
        // for the device's company is one the double can grant.
        base.serveCompany(kCnpj, Encrypt::encrypt(kCnpj));
        url.set(base.url().toUtf8());
        key.set(FakeCentralizedBase::kChave);
        port.set(QByteArray::number(local.port()));
        estado.ipServidorLocal = QStringLiteral("127.0.0.1");
        estado.idDispositivo = kDispositivo;
        estado.cpfCnpjEmpresa = kCnpj;
        Bc::setEstado(estado);
        // A token left by an earlier test would spare the first call its refusal and change the
        // request counts below.
        Bc::setBearerToken(std::nullopt);
    }
    ~BaseCentralizadaApiTest() override {
        Bc::setEstado({});
        Bc::setBearerToken(std::nullopt);
    }

    // The device ids the token requests carried, in order.
    QStringList dispositivosAutenticados() const {
        QStringList ids;
        for (const LoopbackRequest& request : base.requestsTo(QStringLiteral("usuarios/autenticar"))) {
            const json body = json::parse(request.body.toStdString());
            ids.append(QString::fromStdString(body.at("dispositivo").get<std::string>()));
        }
        return ids;
    }

    // The order matters: `base` is built from `cloud`, so it must come after it. Destruction runs
    // the other way, with the environment settings and the double going before the listeners, and
    // all of it after the destructor's body has reset the client.
    OskelApiServer cloud;
    LoopbackHttpServer local;
    FakeCentralizedBase base{cloud, cloud.baseUrl()};
    ScopedEnvironmentVariable url{Bc::kBaseUrlSetting};
    ScopedEnvironmentVariable key{Bc::kKeySetting};
    ScopedEnvironmentVariable port{Bc::kPortaServidorLocalSetting};
    Bc::Estado estado;
};

TEST_F(BaseCentralizadaApiTest, ACloudCallGetsItsTokenAndCarriesKeyDeviceHeadersAndBearer) {
    base.script(QStringLiteral("GET"), QStringLiteral("empresas/E-1"), {LoopbackResponse::of(200, R"({"id":"E-1"})")});

    EXPECT_EQ(Bc::get(QStringLiteral("empresas/E-1")), json({{"id", "E-1"}}));

    // Refused without a token, then repeated with the one the company's password obtained.
    const QList<LoopbackRequest> calls = base.requestsTo(QStringLiteral("empresas/E-1"));
    ASSERT_EQ(calls.size(), 2);
    EXPECT_TRUE(calls[0].header("Authorization").isNull());
    EXPECT_EQ(calls[1].header("Authorization"), "Bearer " + base.issuedTokens().value(0).toLatin1());
    EXPECT_EQ(calls[1].header("Chave"), FakeCentralizedBase::kChave);
    EXPECT_FALSE(calls[1].header("appVersion").isEmpty());
    EXPECT_EQ(dispositivosAutenticados(), QStringList{kDispositivo});
    // The fixture leaves `redeLocal` false, so the local listener must see nothing, not even the
    // token request.
    EXPECT_TRUE(local.requests().isEmpty());
    // The token stays with the client after the call, ready for the next one.
    EXPECT_EQ(Bc::bearerToken(), base.issuedTokens().value(0));
}

TEST_F(BaseCentralizadaApiTest, TheLocalServerServesUntilItFailedTwiceThenTheCloudIsReadOnly) {
    estado.redeLocal = true;
    Bc::setEstado(estado);
    base.script(QStringLiteral("GET"), QStringLiteral("produtos/P-1"), {LoopbackResponse::of(200, R"({"id":"P-1"})")});
    base.script(QStringLiteral("PUT"), QStringLiteral("produtos"), {LoopbackResponse::of(200, R"({"id":"P-1"})")});

    Bc::put(QStringLiteral("produtos"), {{"id", "P-1"}});
    EXPECT_FALSE(local.requests().isEmpty());
    EXPECT_EQ(Bc::urlRedeLocal(), QStringLiteral("http://127.0.0.1:%1/api/").arg(local.port()));

    estado.modoNuvemReadOnly = true;
    Bc::setEstado(estado);
    // With the token kept from the PUT, the GET might need no new one, and there would be no
    // second token request whose device id could be checked.
    Bc::setBearerToken(std::nullopt);
    local.clearRequests();
    cloud.clearRequests();
    EXPECT_EQ(Bc::get(QStringLiteral("produtos/P-1")), json({{"id", "P-1"}}));
    EXPECT_TRUE(local.requests().isEmpty());
    // The cloud's token for a device that cannot write there names no device.
    EXPECT_EQ(dispositivosAutenticados().value(1), IBaseCentralizada::kIdDispositivoZero);

    // Every write is refused before anything is sent.
    const qsizetype sent = cloud.requests().size();
    // Gives the refusal's text, or an empty string when the write goes through, so a write that is
    // not refused fails its comparison and the remaining ones are still checked.
    const auto refused = [](auto&& write) {
        try {
            write();
        } catch (const AppException& e) {
            return e.text();
        }
        return QString();
    };
    EXPECT_EQ(refused([] { Bc::put(QStringLiteral("produtos"), {{"id", "P-1"}}); }), Bc::kMensagemSomenteLeitura);
    EXPECT_EQ(refused([] { Bc::post(QStringLiteral("produtos"), json{{"id", "P-1"}}); }), Bc::kMensagemSomenteLeitura);
    EXPECT_EQ(refused([] { Bc::postAll(QStringLiteral("produtos"), json::array()); }), Bc::kMensagemSomenteLeitura);
    EXPECT_EQ(refused([] { Bc::patch(QStringLiteral("produtos/P-1"), json::array()); }), Bc::kMensagemSomenteLeitura);
    EXPECT_EQ(refused([] { Bc::del(QStringLiteral("produtos/P-1")); }), Bc::kMensagemSomenteLeitura);
    // Compared with the count taken before the writes, not with zero, because the GET above
    // already reached the cloud.
    EXPECT_EQ(cloud.requests().size(), sent);
}

TEST_F(BaseCentralizadaApiTest, TheLocalServerAddressFollowsTheDevice) {
    struct Case {
        QString ip;
        QString url;
    };
    for (const Case& c : {Case{QString(), QStringLiteral("http://localhost:%1/api/")},
                          Case{QStringLiteral("192.168.0.20"), QStringLiteral("http://192.168.0.20:%1/api/")}}) {
        // The address is worked out from the published state at each call, so publishing a new one
        // is enough to move the client.
        estado.ipServidorLocal = c.ip;
        Bc::setEstado(estado);
        EXPECT_EQ(Bc::urlRedeLocal(), c.url.arg(local.port())) << c.ip.toStdString();
    }
    estado.ipServidorLocal.clear();
    Bc::setEstado(estado);
    // With no port in the environment the client falls back to kPortaServidorLocal, and with the
    // address cleared as well both defaults show in one result: "localhost" and 5185.
    port.set({});
    EXPECT_EQ(Bc::urlRedeLocal(), QStringLiteral("http://localhost:5185/api/"));
    EXPECT_TRUE(Bc::baseUrlNuvem().endsWith(QLatin1String("/base-centralizada/api/v1")));
}

TEST_F(BaseCentralizadaApiTest, ARefusedTokenRequestReachesItsCallerAtOnce) {
    // Ten refusals are more than the client could use up with its renewals, so a repeated token
    // request would be refused too and would show as a count above one.
    base.refuseTokenRequests(10);
    EXPECT_THROW(Bc::gerarToken(), UnauthorizedException);
    EXPECT_EQ(base.requestsTo(QStringLiteral("usuarios/autenticar")).size(), 1);
    EXPECT_EQ(Bc::bearerToken(), std::nullopt);
}

TEST_F(BaseCentralizadaApiTest, ACallRefusedAgainAfterThreeNewTokensReachesItsCaller) {
    base.script(QStringLiteral("GET"), QStringLiteral("vendas/V-1"), {LoopbackResponse::of(200, R"({"id":"V-1"})")});
    // Fetches the first token by hand, so that the refusals counted below come only from
    // expireTokens() and not from a missing token.
    Bc::gerarToken();

    // Three refusals: each gets a new token, the fourth attempt goes through.
    base.expireTokens(3);
    EXPECT_EQ(Bc::get(QStringLiteral("vendas/V-1")), json({{"id", "V-1"}}));
    // Attempts 1 to 3 are refused and each is followed by a new token, then attempt 4 is answered:
    // 4 requests, and 1 + 3 = 4 tokens.
    EXPECT_EQ(base.requestsTo(QStringLiteral("vendas/V-1")).size(), 4);
    EXPECT_EQ(base.issuedTokens().size(), 4);

    // Four: the fourth refusal is the caller's.
    base.expireTokens(4);
    EXPECT_THROW(Bc::get(QStringLiteral("vendas/V-1")), UnauthorizedException);
    // Four more attempts make 4 + 4 = 8 requests. The last refusal fetches no token, which leaves
    // 4 + 3 = 7.
    EXPECT_EQ(base.requestsTo(QStringLiteral("vendas/V-1")).size(), 8);
    EXPECT_EQ(base.issuedTokens().size(), 7);

    // Other failures are not a token's business.
    base.script(QStringLiteral("POST"), QStringLiteral("vendas"),
                {LoopbackResponse::of(409, R"({"title":"Venda já cadastrada."})")});
    // A 409 is raised as it is; the token count staying at 7 shows that renewal answers to 401
    // alone.
    EXPECT_THROW(Bc::post(QStringLiteral("vendas"), json{{"id", "V-1"}}), ConflictException);
    EXPECT_EQ(base.issuedTokens().size(), 7);
}

TEST_F(BaseCentralizadaApiTest, TheLocalServerVersionIsAskedOfItWhateverTheEnvironment) {
    Bc::gerarToken();
    EXPECT_EQ(Bc::getApiVersionServidorLocal(), QStringLiteral("2.0.17"));
    base.serveVersion(R"({"name":"servidor"})");
    EXPECT_EQ(Bc::getApiVersionServidorLocal(), QStringLiteral("1.0.0"));
    for (const LoopbackRequest& request : base.requestsTo(QStringLiteral("version")))
        EXPECT_EQ(request.header("Chave"), FakeCentralizedBase::kChave);
    // Exactly the two version calls: `redeLocal` is false, so the token request above went to the
    // cloud, yet the version was still asked of the local server.
    EXPECT_EQ(local.requests().size(), 2);
}

// A local server whose machine is off (its handshakes dropped) fails every call within the
// connect time-out, never the call's own 180 s: a read, a write-through save's POST and PUT,
// the sync cycle's insert and the token request alike. The calls run side by side; one still
// waiting well past the connect time-out is stopped and fails the test.
TEST_F(BaseCentralizadaApiTest, AnUnreachableLocalServerFailsEveryCallWithinItsConnectTimeOut) {
    UnansweredPort desligado;
    port.set(QByteArray::number(desligado.porta()));
    estado.redeLocal = true;
    Bc::setEstado(estado);
    // A token is already kept, so the calls start out as they would on a device in normal use; the
    // connection fails before any server could refuse it.
    Bc::setBearerToken(QStringLiteral("token-guardado"));
    const std::vector<std::pair<const char*, std::function<void()>>> chamadas{
        {"get", [] { Bc::get(QStringLiteral("produtos/P-1")); }},
        {"post", [] { Bc::post(QStringLiteral("produtos"), json{{"id", "P-1"}}); }},
        {"put", [] { Bc::put(QStringLiteral("produtos"), json{{"id", "P-1"}}); }},
        {"postRepetivel", [] { Bc::postRepetivel(QStringLiteral("vendas"), json{{"id", "V-1"}}); }},
        {"gerarToken", [] { Bc::gerarToken(); }},
    };
    std::vector<std::function<void()>> pedidos;
    // Keeps the order of `chamadas`, so index i of the failures belongs to the call named at index
    // i.
    for (const auto& chamada : chamadas) pedidos.push_back(chamada.second);
    // The limit is 5 * 3000 = 15000 ms: ample room beyond the 3 s connect time-out on a slow
    // machine, yet far below the 180 s a call would otherwise wait.
    const auto falhas =
        requestFailuresWithin(std::chrono::milliseconds(5 * Bc::kTimeoutConexaoServidorLocalMs), pedidos);
    for (std::size_t i = 0; i < chamadas.size(); ++i)
        EXPECT_EQ(falhas.value(qsizetype(i)), QStringLiteral("Tempo limite de conexão excedido.")) << chamadas[i].first;
}

}  // namespace
