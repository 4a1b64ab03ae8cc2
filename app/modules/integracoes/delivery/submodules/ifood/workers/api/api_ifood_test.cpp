#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "app/modules/integracoes/delivery/submodules/ifood/configuracao/services/configuracao_ifood_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/ifood_stand_in.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/ifood_teste.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_exceptions.h"
#include "app/modules/integracoes/delivery/submodules/ifood/workers/api/api_ifood_interceptor.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace api_ifood_test {

using IFoodTeste::noRelogio;
using IFoodTeste::textoDe;

using json = nlohmann::ordered_json;

const QString kMerchants = QStringLiteral("/merchant/v1.0/merchants");

class ApiIFoodTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        ConfiguracaoIFoodDto config;
        config.base = BaseDtoFields();
        config.accessToken = stand.ifood.accessToken();
        config.refreshToken = stand.ifood.refreshToken();
        config.merchantId = QString::fromLatin1(IFoodServer::kMerchantId);
        // Saved through the service rather than with SQL, so the tokens are sealed in the row as
        // they are in use; the base SetUp has to run first to provide the database.
        configuracao->saveOrUpdate(config);
        stand.ifood.setMerchants(json::array({{{"id", IFoodServer::kMerchantId}, {"name", "Aurora"}}}));
    }
    SqfliteSchema schema() const override {
        SqfliteSchema schema;
        // The settings table is the only one these tests touch, so the schema creates nothing
        // else.
        schema.tableCreators = {[](Batch& batch) { ConfiguracaoIFoodRepositoryLocal().create(batch); }};
        return schema;
    }

    IFoodStandIn stand;
    // Shared by the tests and the client. Members are built in declaration order, so this has to
    // stay above api, which is constructed from it.
    std::shared_ptr<ConfiguracaoIFoodService> configuracao =
        std::make_shared<ConfiguracaoIFoodService>(std::make_shared<ConfiguracaoIFoodRepositoryLocal>());
    ApiIFood api{configuracao};
};

TEST_F(ApiIFoodTest, SendsTheStoredBearerAndReturnsTheBody) {
    const json merchants = api.execute(ApiIFoodMethod::get, kMerchants);
    EXPECT_EQ(merchants.at(0).at("id"), IFoodServer::kMerchantId);
    const LoopbackRequest request = stand.ifood.requestsTo().last();
    EXPECT_EQ(request.header("Authorization"), "Bearer " + stand.ifood.accessToken().toUtf8());
}

TEST_F(ApiIFoodTest, WithoutSettingsNothingIsSent) {
    // The row goes after SetUp has stored it, so the client finds no settings and must fail before
    // anything reaches the network.
    db()->execute("DELETE FROM config_ifood");
    EXPECT_EQ(textoDe([&] { api.execute(ApiIFoodMethod::get, kMerchants); }), "Configuração do iFood não realizada.");
    EXPECT_TRUE(stand.ifood.requestsTo().isEmpty());
}

// Ids travel as one segment: a "/" or "?" of a stored id cannot reach another resource, and a
// variable without a value sends nothing.
TEST_F(ApiIFoodTest, PathVariablesAreOnePercentEncodedSegment) {
    stand.ifood.setOrder(json{{"id", "a/b?c#d"}});
    ApiIFoodRequestOptions options;
    options.pathVariables = {{QStringLiteral(":id"), QStringLiteral("a/b?c#d")}};
    EXPECT_EQ(api.execute(ApiIFoodMethod::get, QStringLiteral("/order/v1.0/orders/:id"), options).at("id"), "a/b?c#d");
    // rawPath is compared because a decoded path would show "a/b?c#d" either way. In the raw one
    // "/" is %2F, "?" is %3F and "#" is %23, so the id stays a single segment.
    EXPECT_EQ(stand.ifood.requestsTo().last().rawPath, "/ifood/order/v1.0/orders/a%2Fb%3Fc%23d");

    // QString() is null, not merely empty; that is the value the client rejects.
    options.pathVariables = {{QStringLiteral(":id"), QString()}};
    stand.ifood.requestsTo();
    const qsizetype antes = stand.ifood.requestsTo().size();
    EXPECT_EQ(textoDe([&] { api.execute(ApiIFoodMethod::get, QStringLiteral("/order/v1.0/orders/:id"), options); }),
              "Erro inesperado ao executar requisição do iFood.");
    EXPECT_EQ(stand.ifood.requestsTo().size(), antes);
}

// Each transient failure waits 2, 4 and 8 s on the clock before the next attempt; the fourth
// ends with the time-out message. An answer that never comes is held, not late: a late one
// would race the time-out on a loaded machine. Failures answered at once get the usual time-out,
// so none can expire before the stand-in has even read the request.
TEST_F(ApiIFoodTest, TransientFailuresAreRetriedFourTimesThenTimeOut) {
    LoopbackResponse retida = LoopbackResponse::of(200, "[]");
    retida.held = true;
    const struct {
        LoopbackResponse falha;
        ApiIFood::Limites limites;
    } casos[] = {
        {LoopbackResponse::of(503), ApiIFood::kLimites},
        {LoopbackResponse::of(429), ApiIFood::kLimites},
        {retida, {1000, 2000}},
    };
    for (const auto& caso : casos) {
        // One scripted answer serves all four attempts, and the script of the next case replaces
        // it.
        stand.ifood.script("GET", kMerchants.mid(1), {caso.falha});
        ApiIFood rapida(configuracao, caso.limites);
        const qsizetype antes = stand.ifood.requestsTo().size();
        QString texto;
        const QList<qint64> esperas = noRelogio([&] { texto = textoDe([&] { rapida.execute(ApiIFoodMethod::get, kMerchants); }); });
        EXPECT_EQ(texto, "Tempo limite de resposta foi excedido.") << caso.falha.status;
        EXPECT_EQ(esperas, (QList<qint64>{2000, 4000, 8000})) << caso.falha.status;
        EXPECT_EQ(stand.ifood.requestsTo().size() - antes, 4) << caso.falha.status;
    }
}

TEST_F(ApiIFoodTest, ATransientFailureThenAnAnswerReturnsIt) {
    stand.ifood.scriptOnce("GET", kMerchants.mid(1), {LoopbackResponse::of(500), LoopbackResponse::of(504)});
    json merchants;
    const QList<qint64> esperas = noRelogio([&] { merchants = api.execute(ApiIFoodMethod::get, kMerchants); });
    EXPECT_EQ(merchants.at(0).at("id"), IFoodServer::kMerchantId);
    EXPECT_EQ(esperas, (QList<qint64>{2000, 4000}));
}

// A worker that never ends stops the run with the reason once the helper's bound has passed,
// never a hang until the test runner's time-out.
TEST(IFoodTesteTest, AStuckWorkerStopsTheRunWithTheReason) {
    // The threadsafe style runs the test program again for the dying statement instead of going on
    // from a bare fork, which matters once other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::function<void()> preso = [] {
        for (;;) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    // The 50 ms bound is real time, since the worker sleeps on the system clock and would
    // otherwise loop forever.
    EXPECT_DEATH(noRelogio(preso, 50), "did not end within 50 ms");
}

// A refused token is renewed once: both new tokens are stored (sealed) and the request goes
// again with the new one; a second refusal is an ordinary failure.
TEST_F(ApiIFoodTest, A401RenewsThePairOnceAndSendsAgain) {
    // The argument is how many requests are refused. With 1 the renewed token works at once; with
    // 2, used further down, the resent request is refused as well and the 401 reaches the caller.
    stand.ifood.expirar(1);
    EXPECT_EQ(api.execute(ApiIFoodMethod::get, kMerchants).size(), 1u);
    EXPECT_EQ(stand.ifood.refreshes(), 1);
    const ConfiguracaoIFoodDto stored = *configuracao->get();
    EXPECT_EQ(stored.accessToken, stand.ifood.accessToken());
    EXPECT_EQ(stored.refreshToken, stand.ifood.refreshToken());
    EXPECT_EQ(stored.merchantId, IFoodServer::kMerchantId);
    // Read with SQL because the service gives the token back in clear; the column itself must not
    // contain the token's text.
    EXPECT_FALSE(db()->rawQuery("SELECT access_token FROM config_ifood").first().first().toString().contains("access"));
    const QList<LoopbackRequest> requests = stand.ifood.requestsTo();
    // Three requests are expected: the refused one, the renewal and the repeat. This is an ASSERT
    // because the lines below index into the list.
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[1].path, "/ifood/authentication/v1.0/oauth/token");
    // Only the part before "&grantType" is compared, which shows that a renewal is sent with the
    // production client pair.
    EXPECT_EQ(requests[1].body.left(requests[1].body.indexOf("&grantType")),
              QByteArray("clientId=") + IFoodServer::kClientIdProducao + "&clientSecret=" + IFoodServer::kClientSecretProducao);
    EXPECT_EQ(requests[2].header("Authorization"), "Bearer " + stand.ifood.accessToken().toUtf8());

    // The second round starts from the pair the first one stored. The counter going from 1 to 2
    // shows that the second refusal did not lead to yet another renewal.
    stand.ifood.expirar(2);
    EXPECT_TRUE(textoDe([&] { api.execute(ApiIFoodMethod::get, kMerchants); }).contains("401"));
    EXPECT_EQ(stand.ifood.refreshes(), 2);
}

TEST_F(ApiIFoodTest, AFailedRefreshStoresNothing) {
    stand.ifood.script("POST", "authentication/v1.0/oauth/token",
                       {LoopbackResponse::of(401, R"({"error":{"code":"Unauthorized","message":"spent"}})")});
    stand.ifood.expirar(1);
    // The sealed column text is kept as it stands, so even a rewrite of the row with other content
    // would show up in the comparison at the end.
    const QString antes = db()->rawQuery("SELECT access_token FROM config_ifood").first().first().toString();
    // Caught by type instead of through textoDe: callers tell a failed renewal from other failures
    // by AtualizacaoTokenException, and the text alone would not prove it. ADD_FAILURE covers the
    // case where nothing is thrown.
    try {
        api.execute(ApiIFoodMethod::get, kMerchants);
        ADD_FAILURE();
    } catch (const AtualizacaoTokenException& e) {
        EXPECT_EQ(e.text(), "Unauthorized - spent");
    }
    EXPECT_EQ(db()->rawQuery("SELECT access_token FROM config_ifood").first().first().toString(), antes);
}

// The marketplace spends the old refresh token on a renewal: a pair whose write failed is the
// only one that works, so it goes out on the next requests (no second renewal, which the spent
// token would lose) and is stored by the first call after the database takes writes again.
TEST_F(ApiIFoodTest, ARenewedPairThatCouldNotBeStoredIsKeptUntilStored) {
    // The trigger aborts every UPDATE of the row while reads go on working, which is how a failed
    // write is produced without touching the service.
    db()->execute("CREATE TRIGGER config_ifood_sem_escrita BEFORE UPDATE ON config_ifood "
                  "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END");
    stand.ifood.expirar(1);
    EXPECT_EQ(textoDe([&] { api.execute(ApiIFoodMethod::get, kMerchants); }), "(sem falha)");
    EXPECT_EQ(stand.ifood.refreshes(), 1);
    // A new service with its own repository reads what the database holds, whatever the shared one
    // may remember; the row must still carry the old token.
    EXPECT_NE(ConfiguracaoIFoodService(std::make_shared<ConfiguracaoIFoodRepositoryLocal>()).get()->accessToken,
              stand.ifood.accessToken());

    // Two calls, because the kept pair has to survive its first use while the write goes on
    // failing.
    for (int chamada = 0; chamada < 2; ++chamada) {
        EXPECT_EQ(textoDe([&] { api.execute(ApiIFoodMethod::get, kMerchants); }), "(sem falha)") << chamada;
        EXPECT_EQ(stand.ifood.requestsTo().last().header("Authorization"), "Bearer " + stand.ifood.accessToken().toUtf8());
    }
    EXPECT_EQ(stand.ifood.refreshes(), 1);

    // The kept pair expires before the database takes writes again: its own renewal is kept
    // over the same stored pair.
    stand.ifood.expirar(1);
    for (int chamada = 0; chamada < 2; ++chamada) {
        EXPECT_EQ(textoDe([&] { api.execute(ApiIFoodMethod::get, kMerchants); }), "(sem falha)") << chamada;
        EXPECT_EQ(stand.ifood.requestsTo().last().header("Authorization"), "Bearer " + stand.ifood.accessToken().toUtf8());
    }
    EXPECT_EQ(stand.ifood.refreshes(), 2);

    db()->execute("DROP TRIGGER config_ifood_sem_escrita");
    // The first call with writes possible again must store the kept pair, without a renewal of its
    // own.
    EXPECT_EQ(textoDe([&] { api.execute(ApiIFoodMethod::get, kMerchants); }), "(sem falha)");
    const ConfiguracaoIFoodDto stored = *ConfiguracaoIFoodService(std::make_shared<ConfiguracaoIFoodRepositoryLocal>()).get();
    EXPECT_EQ(stored.accessToken, stand.ifood.accessToken());
    EXPECT_EQ(stored.refreshToken, stand.ifood.refreshToken());
    // One more expiry proves that the stored refresh token is the live one: the third renewal
    // succeeds with it.
    stand.ifood.expirar(1);
    EXPECT_EQ(textoDe([&] { api.execute(ApiIFoodMethod::get, kMerchants); }), "(sem falha)");
    EXPECT_EQ(stand.ifood.refreshes(), 3);
}

// Two calls refused at once share one refresh: the marketplace spends a refresh token at its
// first use, so a second refresh with it would fail and leave the shop signed out.
TEST_F(ApiIFoodTest, OverlappingRefusalsMakeOneRefresh) {
    // Both refusals are held until both requests have arrived, so both calls are sure to have sent
    // the same old token. Released earlier, the first could renew before the second started, and
    // the overlap would not be tested.
    LoopbackResponse recusa = LoopbackResponse::of(401, R"({"error":{"code":"Unauthorized","message":"expired"}})");
    recusa.held = true;
    stand.ifood.scriptOnce("GET", kMerchants.mid(1), {recusa, recusa});
    std::atomic<int> certas{0};
    // An exception leaving a std::thread ends the whole program, so a call that fails here stops
    // the run instead of merely lowering the count.
    const auto chamar = [&] {
        if (api.execute(ApiIFoodMethod::get, kMerchants).size() == 1) ++certas;
    };
    std::thread a(chamar);
    std::thread b(chamar);
    // The 20 s bound keeps a request that never arrives from hanging the test: the answers are
    // released anyway, so the threads can be joined and the checks below report the failure.
    QDeadlineTimer deadline(20000);
    while (stand.server.heldAnswers() < 2 && !deadline.hasExpired()) std::this_thread::yield();
    stand.server.releaseHeldAnswers();
    a.join();
    b.join();
    EXPECT_EQ(certas, 2);
    // One renewal for two refusals: the call that comes second finds a token other than its
    // refused one stored and sends that.
    EXPECT_EQ(stand.ifood.refreshes(), 1);
    EXPECT_EQ(configuracao->get()->accessToken, stand.ifood.accessToken());
}

TEST_F(ApiIFoodTest, ErrorAnswersBecomeTheOperatorsMessages) {
    struct Caso {
        int status;
        const char* body;
        const char* texto;
    };
    // The status alone does not choose the message. A 404 has three outcomes: the message "Catalog
    // Not Found", the code OrderNotFound, and the sync message for others. The dispute code counts
    // only at the top level of the answer; inside "error" the 422 gets the general text with its
    // reason phrase. The 204 and 206 rows show that these two successful statuses also end as
    // failures here, and the "not json" row that an unreadable body still gives a message.
    const Caso casos[] = {
        {409, R"({"error":{"code":"Conflict","message":"já existe"}})",
         "Dado já foi cadastrado no iFood.\nVerifique se não está tentando sincronizar dados com a mesma descrição.\njá existe"},
        {400, R"({"error":{"code":"X","message":"Item IS BEING CONCURRENTLY MODIFIED"}})",
         "A requisição ao iFood falhou com o status 400 Bad Request. Item IS BEING CONCURRENTLY MODIFIED"},
        {404, R"({"error":{"code":"NotFound","message":"Catalog Not Found"}})", "Catálogo não encontrado"},
        {404, R"({"error":{"code":"NotFound","message":"gone"}})",
         "Erro ao sincronizar os dados do iFood. Tente sincronizar novamente."},
        {400, R"({"error":{"code":"OrderExceededCancellationDeadline","message":"late"}})",
         "O prazo para cancelamento foi excedido."},
        {404, R"({"error":{"code":"OrderNotFound","message":"no"}})", "O pedido solicitado não foi encontrado."},
        {400, R"({"error":{"code":"400 BAD_REQUEST","message":"no"}})", "O pedido já foi cancelado antes."},
        {403, R"({"error":{"code":"Forbidden","message":"no"}})", "O usuário está sem permissão para acessar este recurso."},
        {422, R"({"error":{"code":"Other","message":"bad"}})", "A requisição ao iFood falhou com o status 422 Unprocessable Entity. bad"},
        {422, R"({"code":"DISPUTE_ALREADY_HAS_A_SETTLEMENT"})", "Essa requisição já foi enviada."},
        {422, R"({"error":{"code":"DISPUTE_ALREADY_HAS_A_SETTLEMENT","message":"m"}})",
         "A requisição ao iFood falhou com o status 422 Unprocessable Entity. m"},
        {418, "not json", "A requisição ao iFood falhou com o status 418 I'm a teapot."},
        {204, "", "204 - No Content"},
        {206, R"({"error":{"code":"Partial","message":"half"}})", "Partial - half"},
    };
    for (const Caso& caso : casos) {
        stand.ifood.script("GET", kMerchants.mid(1), {LoopbackResponse::of(caso.status, caso.body)});
        EXPECT_EQ(textoDe([&] { api.execute(ApiIFoodMethod::get, kMerchants); }), QString::fromUtf8(caso.texto))
            << caso.status << " " << caso.body;
    }
    stand.ifood.script("GET", kMerchants.mid(1), {LoopbackResponse::of(204)});
    try {
        api.execute(ApiIFoodMethod::get, kMerchants);
    } catch (const ApiIFoodException& e) {
        // The exception carries the marketplace's answer; without one statusCode() would be 0.
        EXPECT_EQ(e.statusCode(), 204);
    }
}

// The log shows what support needs to replay a failure, never the token; only the listed
// statuses are written.
TEST_F(ApiIFoodTest, FailuresOfTheListedStatusesAreLoggedAsCurl) {
    // 404 is among the logged statuses and 400 is not, so only the first of the two calls may
    // leave a trace.
    stand.ifood.script("GET", kMerchants.mid(1), {LoopbackResponse::of(404, R"({"error":{"code":"X","message":"y"}})")});
    stand.ifood.script("POST", "order/v1.0/orders/o-1/confirm", {LoopbackResponse::of(400)});
    textoDe([&] { api.execute(ApiIFoodMethod::get, kMerchants); });
    ApiIFoodRequestOptions options;
    // The marker exists only in the body of the 400 request, so finding it in the log would mean
    // an unlisted status was written.
    options.data = json{{"marca", "400"}};
    textoDe([&] { api.execute(ApiIFoodMethod::post, QStringLiteral("/order/v1.0/orders/o-1/confirm"), options); });
    const QString log = logText(QStringLiteral("ifood"));
    EXPECT_TRUE(log.contains("Status Code: 404")) << log.toStdString();
    EXPECT_TRUE(log.contains("cURL: curl -i \\\n\t-H \"Authorization: ")) << log.toStdString();
    EXPECT_FALSE(log.contains(stand.ifood.accessToken()));
    // Also holds for the logged request itself: GET is curl's default and is written without -X.
    EXPECT_FALSE(log.contains("-X "));
    EXPECT_FALSE(log.contains("marca"));
}

// Pasted into bash, the logged line hands curl the body exactly: nothing in it is expanded or run.
TEST_F(ApiIFoodTest, ALoggedCurlPastedIntoBashCarriesTheBodyUnchanged) {
    // A file left by an earlier run would make the last check fail for the wrong reason.
    QFile::remove(QStringLiteral("/tmp/marketplace-orders-pwned"));
    ApiIFoodHttpRequest request;
    request.method = "POST";
    request.url = QStringLiteral("https://api.example/order?x=1&y=$HOME");
    // The X-Nome value holds all four characters that keep a meaning inside double quotes, next to
    // one header to be masked and one to be dropped.
    request.headers = {{"Authorization", "Bearer segredo"}, {"Cookie", "s=1"}, {"X-Nome", "a\"b$(id)`id`\\"}};
    request.json = json{{"reason", "cliente disse \"não\" $(touch /tmp/marketplace-orders-pwned) `id` \\ $HOME"}};
    const QString curl = ApiIFoodInterceptor::getCurl(request);
    EXPECT_FALSE(curl.contains("segredo"));
    EXPECT_FALSE(curl.contains("Cookie"));
    QProcess bash;
    // A shell function named curl takes the place of the real command and prints each argument on
    // its own line. Nothing is sent, and the output shows exactly what bash made of the quoting.
    bash.start(QStringLiteral("bash"),
               {QStringLiteral("-c"),
                QStringLiteral("curl() { while [ $# -gt 0 ]; do printf '%s\\n' \"$1\"; shift; done; }\n") + curl});
    ASSERT_TRUE(bash.waitForFinished(10000));
    // Splitting by line is enough to recover the arguments: the JSON dump escapes line breaks, and
    // the other values have none.
    const QStringList args = QString::fromUtf8(bash.readAllStandardOutput()).split(u'\n');
    EXPECT_TRUE(args.contains(QString::fromStdString(request.json->dump()))) << args.join(u'|').toStdString();
    EXPECT_TRUE(args.contains(QStringLiteral("X-Nome: a\"b$(id)`id`\\")));
    EXPECT_TRUE(args.contains(request.url));
    EXPECT_TRUE(args.contains(QStringLiteral("POST")));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/marketplace-orders-pwned")));
}

// The device-code sign-in against the double: the user code, then the pasted code for a pair;
// the test company signs in with the homologation pair, every other with the production one.
TEST_F(ApiIFoodTest, SignInGivesThePairOfThePastedCode) {
    // One CNPJ is masked and the other bare; each must lead to its own client id in the user code
    // request.
    for (const auto& [cnpj, clientId] : {std::pair{"99.888.777/0001-66", IFoodServer::kClientIdHomologacao},
                                         std::pair{"11222333000181", IFoodServer::kClientIdProducao}}) {
        ApiIFoodCredenciais::definirPelaEmpresa(QString::fromLatin1(cnpj));
        const ApiIFoodUserCode userCode = ApiIFoodUserCode::get();
        EXPECT_TRUE(userCode.verificationUrlComplete.endsWith(userCode.userCode));
        EXPECT_EQ(stand.ifood.requestsTo().last().body, QByteArray("clientId=") + clientId);
        EXPECT_EQ(textoDe([&] { ApiIFoodToken::get(userCode, "AUTH-1"); }), "Código de autorização inválido.");
        stand.ifood.autorizarCodigo("AUTH-1");
        const ApiIFoodToken token = ApiIFoodToken::get(userCode, "AUTH-1");
        EXPECT_EQ(token.accessToken, stand.ifood.accessToken());
        EXPECT_EQ(token.refreshToken, stand.ifood.refreshToken());
    }
}

TEST_F(ApiIFoodTest, SignInFailures) {
    stand.ifood.script("POST", "authentication/v1.0/oauth/userCode",
                       {LoopbackResponse::of(400, R"({"error":{"code":"InvalidClient","message":"no"}})")});
    EXPECT_EQ(textoDe([] { ApiIFoodUserCode::get(); }), "InvalidClient - no");
    // The body names every field of ApiIFoodUserCode, yet this answer with status 201 must still
    // end in the general message.
    stand.ifood.script("POST", "authentication/v1.0/oauth/userCode",
                       {LoopbackResponse::of(201, R"({"userCode":"U","authorizationCodeVerifier":"V","verificationUrl":"x",)"
                                                  R"("verificationUrlComplete":"y","expiresIn":600})")});
    EXPECT_EQ(textoDe([] { ApiIFoodUserCode::get(); }), "Não foi possível realizar a autenticação.");
    stand.ifood.script("POST", "authentication/v1.0/oauth/token",
                       {LoopbackResponse::of(200, R"({"accessToken":"a","refreshToken":"r","type":"bearer","expiresIn":"600"})")});
    EXPECT_EQ(textoDe([] { ApiIFoodToken::get({}, "c"); }), "Não foi possível realizar a autenticação.");
    // The token script above is still in place, so the renewal gets that same answer and the
    // failure surfaces through execute() with the same text.
    stand.ifood.expirar(1);
    EXPECT_EQ(textoDe([&] { api.execute(ApiIFoodMethod::get, kMerchants); }), "Não foi possível realizar a autenticação.");

    // With no pair chosen neither call may send anything. The messages differ: the token request
    // reports the general failure, while the user code request lets the credentials message
    // through.
    ApiIFoodCredenciais::limpar();
    const qsizetype antes = stand.ifood.requestsTo().size();
    EXPECT_EQ(textoDe([] { ApiIFoodToken::get({}, "c"); }), "Não foi possível realizar a autenticação.");
    EXPECT_EQ(textoDe([] { ApiIFoodUserCode::get(); }),
              "As credenciais do iFood não puderam ser carregadas. Por favor! Reinicie o seu aplicativo.");
    EXPECT_EQ(stand.ifood.requestsTo().size(), antes);
}

}  // namespace api_ifood_test
