#include "app/shared/api/oskel_api.h"

#include <gtest/gtest.h>

#include "app/shared/api/api_exception.h"
#include "app/shared/api/testdata/oskel_api_stand_in.h"
#include "app/shared/utils/testdata/log_text.h"
#include "pkg_utils/http/http_network_exception.h"
#include "pkg_utils/utils/deployment_settings.h"
#include "testing/loopback_http_server.h"
#include "testing/temp_folder.h"

namespace {

using json = nlohmann::ordered_json;

// The client against the stand-in for the maker's API; logs go to a temporary working folder.
class OskelApiTest : public WorkingFolderTest {
protected:
    // Posts a fixed body that is expected to fail. Only an ApiException is caught, so an exception
    // of another type escapes and fails the test by itself.
    ApiException failureOf(const QString& path, const OskelApi::PostOptions& options = {}) {
        try {
            OskelApi::post(path, {{"cnpj", "12345678000195"}}, options);
        } catch (const ApiException& e) {
            return e;
        }
        // ADD_FAILURE marks the test as failed without leaving the function, so an exception with
        // an empty message is returned for the caller's own checks to run on.
        ADD_FAILURE() << "expected a failure";
        return ApiException(QString());
    }

    // GoogleTest builds a new fixture for each test, so the recorded requests and prepared answers
    // do not carry over from one test to the next.
    OskelApiStandIn api;
};

TEST_F(OskelApiTest, GetsTheTokenOnceAndSendsItWithEveryAuthenticatedRequest) {
    api.answer(QStringLiteral("oskel/verificar_conta"), R"({"data":{"existe":true}})");

    OskelApi::PostOptions options;
    // The space, "&" and "=" would split or alter the value if the client pasted it into a query
    // text; in a POST it must arrive in the body unchanged.
    options.queryParameters = {{QStringLiteral("cnpj"), QStringLiteral("1 2&a=3")}};
    EXPECT_EQ(OskelApi::post(QStringLiteral("oskel/verificar_conta"), {{"cnpj", "12345678000195"}}, options),
              (json{{"existe", true}}));
    // Without options the call still authenticates by default, and it must find the token held
    // since the first call.
    EXPECT_EQ(OskelApi::post(QStringLiteral("oskel/verificar_conta"), {{"cnpj", "12345678000195"}}),
              (json{{"existe", true}}));

    const QList<LoopbackRequest> tokens = api.requestsTo(QStringLiteral("token/generate"));
    // ASSERT and not EXPECT, because first() below must not run on an empty list.
    ASSERT_EQ(tokens.size(), 1);
    EXPECT_EQ(json::parse(tokens.first().body.toStdString()),
              (json{{"secret", qEnvironmentVariable(DeploymentSettings::kPublicApiTokenSecret).toStdString()},
                    {"queryParameters", {{"appName", "BELTRO"}}}}));
    // The token request goes straight through send, not sendAs, so it carries no token of its own;
    // otherwise getting a token would need a token.
    EXPECT_TRUE(tokens.first().header("token").isNull());

    const QList<LoopbackRequest> calls = api.requestsTo(QStringLiteral("oskel/verificar_conta"));
    ASSERT_EQ(calls.size(), 2);
    for (const LoopbackRequest& r : calls) {
        EXPECT_EQ(r.header("token"), OskelApiStandIn::kToken);
        EXPECT_EQ(r.header("Content-Type"), "application/json");
        EXPECT_TRUE(r.query.isEmpty()) << "the query parameters travel in the body";
    }
    // The caller's parameters keep their values whole, the application's name after them.
    EXPECT_EQ(json::parse(calls[0].body.toStdString()),
              (json{{"cnpj", "12345678000195"}, {"queryParameters", {{"cnpj", "1 2&a=3"}, {"appName", "BELTRO"}}}}));
    // The second call gave no parameters, so appName stands alone: nothing from the first call's
    // options is remembered.
    EXPECT_EQ(json::parse(calls[1].body.toStdString()),
              (json{{"cnpj", "12345678000195"}, {"queryParameters", {{"appName", "BELTRO"}}}}));
}

// The token outlives the run in the settings row: read from there before any is asked for, and
// stored when one is.
TEST_F(OskelApiTest, TheTokenIsReadFromTheSettingsAndANewOneStoredThere) {
    // An empty text counts as no stored token, so the first post must ask for a new one and write
    // it over this row.
    std::optional<QString> row = QStringLiteral("");
    // Both functions refer to the local row while the store itself is process-wide, so the store
    // has to be replaced before row goes out of scope.
    OskelApi::setTokenStore({[&row] { return row; }, [&row](const QString& token) { row = token; }});
    api.answer(QStringLiteral("oskel/consultar"), R"({"ok":true})");

    OskelApi::post(QStringLiteral("oskel/consultar"), {{"cnpj", "1"}});
    EXPECT_EQ(row, QString::fromLatin1(OskelApiStandIn::kToken));
    EXPECT_EQ(api.requestsTo(QStringLiteral("token/generate")).size(), 1);

    // A later run finds it stored and asks for none.
    OskelApi::forgetToken();
    // Changed behind the client's back: only a client that forgot its held token reads the row
    // again and sends this text.
    row = QStringLiteral("tok-guardado");
    OskelApi::post(QStringLiteral("oskel/consultar"), {{"cnpj", "1"}});
    EXPECT_EQ(api.requestsTo(QStringLiteral("oskel/consultar")).last().header("token"), "tok-guardado");
    // Still the one request from the first post, which shows that the stored token was enough.
    EXPECT_EQ(api.requestsTo(QStringLiteral("token/generate")).size(), 1);

    // Refused, it is renewed and the new one stored.
    api.answer(QStringLiteral("oskel/conta_ativada"), R"({"message":"Sem permissão"})", 403);
    // The call fails in the end, yet each renewal writes its token before the repeat, so
    // "tok-guardado" is overwritten even though the request never succeeds.
    failureOf(QStringLiteral("oskel/conta_ativada"));
    EXPECT_EQ(row, QString::fromLatin1(OskelApiStandIn::kToken));

    // A store that cannot be read or written leaves the token in memory, and the call goes on.
    OskelApi::forgetToken();
    // The failing read is logged and treated as no stored token; the failing write comes after the
    // new token is already held in memory, so the post can finish.
    OskelApi::setTokenStore({[]() -> std::optional<QString> { throw AppException(QStringLiteral("Erro no banco de dados.")); },
                             [](const QString&) { throw AppException(QStringLiteral("Erro no banco de dados.")); }});
    EXPECT_EQ(OskelApi::post(QStringLiteral("oskel/consultar"), {{"cnpj", "1"}}), (json{{"ok", true}}));
    EXPECT_EQ(api.requestsTo(QStringLiteral("oskel/consultar")).last().header("token"), OskelApiStandIn::kToken);

    // A token answer without a token leaves the stored one as it was.
    OskelApi::forgetToken();
    OskelApi::setTokenStore({[&row] { return row; }, [&row](const QString& token) { row = token; }});
    // Emptied again so that the next call cannot use a stored token and has to go to
    // token/generate.
    row = QStringLiteral("");
    api.answer(QStringLiteral("token/generate"), R"({"message":"sem token"})");
    EXPECT_EQ(failureOf(QStringLiteral("oskel/consultar")).message(), QStringLiteral("Token inválido"));
    // newToken throws before it reaches the write function, which is why the row keeps its empty
    // text.
    EXPECT_EQ(row, QStringLiteral(""));
    // Drops the functions that refer to row before this test ends.
    OskelApi::setTokenStore({});
}

// Unlike post, get puts its parameters in the address and returns the whole answer without
// unwrapping a "data" member.
TEST_F(OskelApiTest, TheVersionIsAskedWithTheTokenAndTheNameInTheAddress) {
    api.serveLatestVersion(QStringLiteral("3.1.0"));
    EXPECT_EQ(OskelApi::get({{QStringLiteral("canal"), QStringLiteral("beta&x")}}).value("windows", ""), "3.1.0");
    const LoopbackRequest version = api.requestsTo(QStringLiteral("version/app")).last();
    EXPECT_EQ(version.header("token"), OskelApiStandIn::kToken);
    // The client puts canal=beta%26x&appName=BELTRO in the address; the text compared here is
    // decoded and has appName first, and its last "&" belongs to the value of canal.
    EXPECT_EQ(version.query, QStringLiteral("appName=BELTRO&canal=beta&x"));

    // An appName given by the caller suppresses the default one, and false leaves out the token
    // even if one is held.
    OskelApi::get({{QStringLiteral("appName"), QStringLiteral("OUTRO")}}, false);
    const LoopbackRequest plain = api.requestsTo(QStringLiteral("version/app")).last();
    EXPECT_TRUE(plain.header("token").isNull());
    EXPECT_EQ(plain.query, QStringLiteral("appName=OUTRO"));
}

// With a "data" member only that member comes back, so the "message" beside it is lost to the
// caller; without one the whole object does. A 204 has no body to parse and gives an empty object,
// not null.
TEST_F(OskelApiTest, AnswersTheDataMemberTheWholeObjectOrNothingFor204) {
    const struct {
        int status;
        QByteArray body;
        json expected;
    } cases[] = {
        {200, R"({"data":{"code":"0417"},"message":"ok"})", {{"code", "0417"}}},
        {200, R"({"nome":"Loja","email_cliente":"a@b.com"})", {{"nome", "Loja"}, {"email_cliente", "a@b.com"}}},
        {201, R"({"existe":false})", {{"existe", false}}},
        {204, "", json::object()},
    };
    for (const auto& c : cases) {
        api.answer(QStringLiteral("oskel/consultar"), c.body, c.status);
        EXPECT_EQ(OskelApi::post(QStringLiteral("oskel/consultar"), {{"cnpj", "1"}}), c.expected) << c.body.toStdString();
    }
}

// The table leaves out 401 and 403, because those make sendAs renew the token and repeat the call
// before any failure is raised.
TEST_F(OskelApiTest, ErrorStatusesAndUnreadableAnswersFailWithTheOperatorsMessage) {
    const struct {
        int status;
        QByteArray body;
        QString message;
        // The HTTP status, also for a 200: there the request worked but the body could not be
        // used. "[1,2]" is valid JSON and still fails, since an object is expected.
        std::optional<int> code;
    } cases[] = {
        {400, R"({"message":"CNPJ já cadastrado"})", QStringLiteral("CNPJ já cadastrado"), 400},
        {404, R"({"error":"Conta não encontrada"})", QStringLiteral("Conta não encontrada"), 404},
        // Without a message of the server's own, a Portuguese one by status, never the English
        // reason phrase.
        {500, "<html>boom</html>", QStringLiteral("Erro interno no servidor."), 500},
        {404, "", QStringLiteral("Não encontrado"), 404},
        {502, "{}", QStringLiteral("Não encontrado"), 502},
        {503, "", QStringLiteral("O servidor respondeu com o erro HTTP 503."), 503},
        {200, "not json", QStringLiteral("Resposta inválida do servidor."), 200},
        {200, "[1,2]", QStringLiteral("Resposta inválida do servidor."), 200},
    };
    for (const auto& c : cases) {
        api.answer(QStringLiteral("oskel/cadastrar"), c.body, c.status);
        // The answer is replaced in each round for the same path, so every case goes through the
        // full path of post, including the log entry checked after the loop.
        const ApiException e = failureOf(QStringLiteral("oskel/cadastrar"));
        EXPECT_EQ(e.message(), c.message) << c.status;
        EXPECT_EQ(e.code(), c.code) << c.status;
    }
    // Every failure reaches the daily log.
    EXPECT_TRUE(logText().contains(QStringLiteral("CNPJ já cadastrado")));
}

TEST_F(OskelApiTest, ARefusedTokenIsRenewedAndTheRequestRepeatedAtMostThreeTimes) {
    for (int status : {401, 403}) {
        // Makes each status start without a held token; otherwise the second round would reuse the
        // token of the first and count three token requests instead of four.
        OskelApi::forgetToken();
        // Clears the record of the previous status, so that the counts below belong to this round
        // only.
        api.clearRequests();
        api.answer(QStringLiteral("oskel/conta_ativada"), R"({"message":"Sem permissão"})", status);
        const ApiException e = failureOf(QStringLiteral("oskel/conta_ativada"));
        EXPECT_EQ(e.code(), status);
        // Once the renewals are used up, the last refusal is read like any other error status, so
        // the service's own message reaches the caller.
        EXPECT_EQ(e.message(), QStringLiteral("Sem permissão"));
        // One token for the first try, a new one for each of the three repeats, and no more.
        EXPECT_EQ(api.requestsTo(QStringLiteral("token/generate")).size(), 4) << status;
        const QList<LoopbackRequest> calls = api.requestsTo(QStringLiteral("oskel/conta_ativada"));
        ASSERT_EQ(calls.size(), 4) << status;
        EXPECT_EQ(calls.last().header("token"), OskelApiStandIn::kToken);
    }
}

// Covers the renewal loop ending early: it stops at the first answer that is neither 401 nor 403,
// without using up its remaining tries.
TEST_F(OskelApiTest, AfterARefusalTheRenewedTokenIsSentAndTheCallSucceeds) {
    int refusals = 1;
    api.route(QStringLiteral("POST"), OskelApiServer::pathOf(QStringLiteral("oskel/consultar")),
              [&refusals](const LoopbackRequest&) {
                  LoopbackResponse response;
                  // Compared before it is decremented: the first request sees 1 and gets 403, the
                  // second sees 0 and gets 200.
                  response.status = refusals-- > 0 ? 403 : 200;
                  response.body = R"({"conta_ativada":true})";
                  return response;
              });
    EXPECT_EQ(OskelApi::post(QStringLiteral("oskel/consultar"), {{"cnpj", "1"}}), (json{{"conta_ativada", true}}));
    // One token for the first try and one for the renewal.
    EXPECT_EQ(api.requestsTo(QStringLiteral("token/generate")).size(), 2);
    EXPECT_EQ(api.requestsTo(QStringLiteral("oskel/consultar")).size(), 2);
}

TEST_F(OskelApiTest, ATokenAnswerWithoutTokenOrAFailedTokenRequestStopsTheRequest) {
    api.answer(QStringLiteral("oskel/trocar_email"), "{}");
    // An empty token is refused just like a missing one; it would otherwise be held and sent as a
    // blank header.
    api.answer(QStringLiteral("token/generate"), R"({"token":""})");
    EXPECT_EQ(failureOf(QStringLiteral("oskel/trocar_email")).message(), QStringLiteral("Token inválido"));
    // A 403 here does not start the renewal loop, because only sendAs renews and the token request
    // does not pass through it.
    api.answer(QStringLiteral("token/generate"), R"({"message":"Segredo inválido"})", 403);
    EXPECT_EQ(failureOf(QStringLiteral("oskel/trocar_email")).message(), QStringLiteral("Segredo inválido"));
    // The token is obtained before the request is sent, so both failures stop the call before it
    // reaches its own path.
    EXPECT_TRUE(api.requestsTo(QStringLiteral("oskel/trocar_email")).isEmpty());
}

TEST_F(OskelApiTest, WithoutAuthenticationNoTokenIsAskedForOrSent) {
    api.answer(QStringLiteral("oskel/enviar_email_verificacao"), R"({"code":"1234"})");
    OskelApi::PostOptions options;
    // Skips currentToken altogether, so neither the held token nor the store is consulted.
    options.withAuthentication = false;
    options.queryParameters = {{QStringLiteral("appName"), QStringLiteral("OUTRO")}};
    EXPECT_EQ(OskelApi::post(QStringLiteral("oskel/enviar_email_verificacao"), {{"cnpj", "1"}, {"atualizarCodigo", true}}, options),
              (json{{"code", "1234"}}));
    // Counts requests to all paths, so a stray call to token/generate would show up here as a
    // second one.
    ASSERT_EQ(api.requests().size(), 1);
    EXPECT_TRUE(api.requests().first().header("token").isNull());
    EXPECT_EQ(json::parse(api.requests().first().body.toStdString()).at("queryParameters"), (json{{"appName", "OUTRO"}}));
}

TEST_F(OskelApiTest, NoServerTimeOutAndMissingAddressFailWithTheirMessages) {
    LoopbackResponse slow;
    slow.body = "{}";
    // Ten times the caller's limit of 300 ms set below, so the time-out is certain to come before
    // the answer.
    slow.delayMs = 3000;
    api.answer(QStringLiteral("oskel/consultar"), slow);
    OskelApi::PostOptions quick;
    // The same limit applies to the token request made on the way; only the answer of
    // oskel/consultar is delayed, so the time-out comes from the call itself.
    quick.timeoutMs = 300;
    const ApiException timedOut = failureOf(QStringLiteral("oskel/consultar"), quick);
    EXPECT_EQ(timedOut.code(), HttpNetworkException::kTimedOut);
    EXPECT_EQ(timedOut.message(), HttpNetworkException::messageOf(HttpNetworkFailure::TimedOut));

    // The token from the timed-out call is still held, so the next failure comes from the request
    // itself and not from fetching a token.
    api.stop();
    const ApiException unreachable = failureOf(QStringLiteral("oskel/consultar"));
    EXPECT_EQ(unreachable.message(), QStringLiteral("Não foi possível se comunicar com o servidor."));
    EXPECT_EQ(unreachable.code(), HttpNetworkException::kServerUnreachable);

    // An empty address makes baseUrl fall back to the environment, so the setting must be removed
    // as well before the client finds no address and throws without sending anything.
    OskelApi::setBaseUrl({});
    qunsetenv(OskelApi::kBaseUrlSetting);
    EXPECT_TRUE(failureOf(QStringLiteral("oskel/consultar")).message().contains(QLatin1String(OskelApi::kBaseUrlSetting)));
}

TEST_F(OskelApiTest, NeitherTheTokenNorTheSecretNorTheBodyReachesTheLog) {
    // A 500 is not retried, so the call fails at once, after a token was already used and could
    // have leaked into the entry.
    api.answer(QStringLiteral("oskel/trocar_email"), R"({"message":"Falha ao trocar"})", 500);
    failureOf(QStringLiteral("oskel/trocar_email"));
    const QString logs = logText();
    // Shows that the failure was logged at all; without it the checks below would also pass on an
    // empty log.
    EXPECT_TRUE(logs.contains(QStringLiteral("Falha ao trocar")));
    EXPECT_FALSE(logs.contains(QLatin1String(OskelApiStandIn::kToken)));
    EXPECT_FALSE(logs.contains(qEnvironmentVariable(DeploymentSettings::kPublicApiTokenSecret)));
    // This number is in the body that failureOf posts, so finding it would mean that the body was
    // logged.
    EXPECT_FALSE(logs.contains(QStringLiteral("12345678000195")));
}

}  // namespace
