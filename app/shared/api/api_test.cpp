#include "app/shared/api/api.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/shared/exceptions/csosn_invalido_exception.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/test_deployment_settings.h"

namespace {

using json = nlohmann::ordered_json;

// What a failed call raised: the class, its text and its code.
struct Outcome {
    QString kind;
    QString text;
    std::optional<int> code;
    json data;
    // An ApiException that says no answer came.
    bool unanswered = false;
};

template <typename Call>
Outcome outcomeOf(Call&& call) {
    try {
        call();
    } catch (const ApiException& e) {
        return {QStringLiteral("ApiException"), e.text(), e.statusCode(), e.data(), e.isUnanswered()};
    } catch (const UnauthorizedException& e) {
        return {QStringLiteral("Unauthorized"), e.text(), e.code(), nullptr};
    } catch (const ApiNoPermissionAccess& e) {
        return {QStringLiteral("NoPermission"), e.text(), e.code(), nullptr};
    } catch (const NotFoundException& e) {
        return {QStringLiteral("NotFound"), e.text(), e.code(), nullptr};
    } catch (const BadGatewayException& e) {
        return {QStringLiteral("BadGateway"), e.text(), e.code(), nullptr};
    } catch (const NoContentException& e) {
        return {QStringLiteral("NoContent"), e.text(), e.code(), nullptr};
    } catch (const LockedException& e) {
        return {QStringLiteral("Locked"), e.text(), e.code(), nullptr};
    } catch (const ConflictException& e) {
        return {QStringLiteral("Conflict"), e.text(), e.code(), nullptr};
    } catch (const CSOSNInvalidoException& e) {
        return {QStringLiteral("CSOSN"), e.text(), e.code(), nullptr};
    } catch (const AplicativoDesatualizadoParaSincronizar& e) {
        return {QStringLiteral("Desatualizado"), e.text(), e.code(), nullptr};
    }
    return {QStringLiteral("none"), {}, {}, nullptr};
}

// The client against a route of the loopback HTTPS stand-in, whose authority it trusts.
class ApiTest : public ::testing::Test {
protected:
    ApiTest() {
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(server.certificateAuthorityPem());
        api.baseAddress = server.baseUrl() + QStringLiteral("/svc/api/");
    }

    LoopbackRequest lastRequest() const {
        const QList<LoopbackRequest> requests = server.requests();
        return requests.isEmpty() ? LoopbackRequest() : requests.last();
    }

    OskelApiServer server;
    Api api;
};

TEST_F(ApiTest, ErrorAnswersMapToTheirExceptionsAndMessages) {
    struct Case {
        int status;
        QByteArray body;
        QString kind;
        QString text;
        std::optional<int> code;
    };
    const QList<Case> cases{
        {400, R"({"errors":{"nome":["curto","vazio"],"cpf":["inválido"]}})", "ApiException", "curto, vazio\ninválido", 400},
        {400, R"({"errors":{}})", "ApiException", "Requisição inválida.", 400},
        {400, R"({"errors":["um","dois"]})", "ApiException", "um\ndois", 400},
        {400, R"({"Message":"grande"})", "ApiException", "grande", 400},
        {400, R"({"message":"pequeno"})", "ApiException", "pequeno", 400},
        {400, R"({"outro":1})", "ApiException", R"({"outro":1})", 400},
        {400, "texto simples", "ApiException", "texto simples", 400},
        {400, R"({"errors":7})", "ApiException", "7", 400},
        {401, {}, "Unauthorized", "Token inválido.", std::nullopt},
        {403, {}, "NoPermission", "Acesso Negado.", std::nullopt},
        {404, {}, "NotFound", "Não encontrado", std::nullopt},
        {409, R"({"errors":{"messages":["a","b"]}})", "Conflict", "Já cadastrado.\na\nb", std::nullopt},
        {409, R"({"title":"Código repetido","Message":"x"})", "Conflict", "Código repetido", std::nullopt},
        {409, R"({"Message":"Mensagem"})", "Conflict", "Mensagem", std::nullopt},
        {415, {}, "CSOSN", "CSOSN inválido para produtos de produção própria.", std::nullopt},
        {423, {}, "Locked", "Recurso indisponível no momento.", std::nullopt},
        {423, R"({"errors":{"messages":[]}})", "Locked", "Recurso indisponível no momento.", std::nullopt},
        {423, R"({"errors":{"messages":["Mesa em uso","x"]}})", "Locked", "Mesa em uso", std::nullopt},
        {426, {}, "Desatualizado",
         "A versão do sistema está inferior à versão dos demais dispositivos desta empresa.\nAtualize-o para continuar "
         "com a sincronização.",
         std::nullopt},
        {500, R"({"detalhe":"pilha"})", "ApiException", "Erro interno no servidor.", 500},
        {502, {}, "BadGateway", "Não encontrado", std::nullopt},
        {503, {}, "ApiException", "O servidor respondeu com o erro HTTP 503.", 503},
    };
    for (const Case& c : cases) {
        server.route(QStringLiteral("GET"), QStringLiteral("/svc/api/falha"), LoopbackResponse::of(c.status, c.body));
        const Outcome outcome = outcomeOf([&] { api.get(QStringLiteral("falha")); });
        EXPECT_EQ(outcome.kind, c.kind) << c.status << " " << c.body.constData();
        EXPECT_EQ(outcome.text, c.text) << c.status << " " << c.body.constData();
        EXPECT_EQ(outcome.code, c.code) << c.status << " " << c.body.constData();
        EXPECT_FALSE(outcome.unanswered) << c.status << " " << c.body.constData();
    }
    // The body of a server failure is kept for the callers that read it.
    server.route(QStringLiteral("GET"), QStringLiteral("/svc/api/falha"), LoopbackResponse::of(500, R"({"detalhe":"pilha"})"));
    EXPECT_EQ(outcomeOf([&] { api.get(QStringLiteral("falha")); }).data, (json{{"detalhe", "pilha"}}));
}

TEST_F(ApiTest, SuccessAnswersByOperation) {
    server.route(QStringLiteral("GET"), QStringLiteral("/svc/api/embrulhado"), LoopbackResponse::of(200, R"({"data":{"id":1}})"));
    server.route(QStringLiteral("GET"), QStringLiteral("/svc/api/inteiro"), LoopbackResponse::of(200, R"({"id":2,"nome":"x"})"));
    EXPECT_EQ(api.get(QStringLiteral("embrulhado")), (json{{"id", 1}}));
    EXPECT_EQ(api.get(QStringLiteral("inteiro")), (json{{"id", 2}, {"nome", "x"}}));

    for (const char* method : {"GET", "PUT", "POST", "DELETE", "PATCH"})
        server.route(QString::fromLatin1(method), QStringLiteral("/svc/api/vazio"), LoopbackResponse::of(204));
    EXPECT_EQ(api.post(QStringLiteral("vazio"), json{{"a", 1}}), json::object());
    EXPECT_EQ(api.del(QStringLiteral("vazio")), json::object());
    EXPECT_EQ(api.postAll(QStringLiteral("vazio"), json::array({1})), json::array());
    for (const auto& call : std::initializer_list<std::function<void()>>{
             [&] { api.get(QStringLiteral("vazio")); },
             [&] { api.put(QStringLiteral("vazio"), json::object()); },
             [&] { api.getAll(QStringLiteral("vazio")); },
             [&] { api.patch(QStringLiteral("vazio"), json::array()); }}) {
        const Outcome outcome = outcomeOf(call);
        EXPECT_EQ(outcome.kind, QStringLiteral("NoContent"));
        EXPECT_EQ(outcome.text, QStringLiteral("Resposta vazia."));
    }

    // A write confirmed by an empty 200 (an unlink) succeeded; a read answered so did not.
    for (const char* method : {"GET", "PUT", "POST", "DELETE"})
        server.route(QString::fromLatin1(method), QStringLiteral("/svc/api/desvincular"), LoopbackResponse::of(200));
    EXPECT_EQ(api.post(QStringLiteral("desvincular"), json{{"idProduto", "p"}}), json::object());
    EXPECT_EQ(api.put(QStringLiteral("desvincular"), json()), json::object());
    EXPECT_EQ(api.del(QStringLiteral("desvincular")), json::object());
    EXPECT_EQ(outcomeOf([&] { api.get(QStringLiteral("desvincular")); }).text,
              QStringLiteral("Resposta inválida do servidor."));

    server.route(QStringLiteral("PATCH"), QStringLiteral("/svc/api/lista"), LoopbackResponse::of(200, R"([{"Versao":3}])"));
    EXPECT_EQ(api.patch(QStringLiteral("lista"), json::array()), json::parse(R"([{"Versao":3}])"));
    // A success status the services never give is no success.
    server.route(QStringLiteral("POST"), QStringLiteral("/svc/api/criado"), LoopbackResponse::of(201, R"({"id":9})"));
    const Outcome created = outcomeOf([&] { api.post(QStringLiteral("criado"), json::object()); });
    EXPECT_EQ(created.code, 201);
    EXPECT_EQ(created.data, (json{{"id", 9}}));
}

// A POST whose answer the caller does not read is done on 204 or on 200 with an object, which
// it does not return; a 200 with anything else (a page, a list) fails as post's does, so what
// was sent is not taken as stored; any other status fails as post's does too. An empty 200,
// which confirms a write such as an unlink to post, fails too: a wrong address on the local
// network may answer so, and the queued record would be dropped as delivered.
TEST_F(ApiTest, APostWithoutAnswerTakesAnObjectOrNothingAndFailsAsPost) {
    server.route(QStringLiteral("POST"), QStringLiteral("/svc/api/objeto"), LoopbackResponse::of(200, R"({"id":9,"nome":"x"})"));
    server.route(QStringLiteral("POST"), QStringLiteral("/svc/api/vazio"), LoopbackResponse::of(204));
    EXPECT_NO_THROW(api.postWithoutAnswer(QStringLiteral("objeto"), json{{"a", 1}}));
    EXPECT_NO_THROW(api.postWithoutAnswer(QStringLiteral("vazio"), json{{"a", 1}}));
    EXPECT_EQ(server.requests().last().body, QByteArray(R"({"a":1})"));

    const struct {
        const char* rota;
        int status;
        const char* corpo;
    } falhas[] = {{"pagina", 200, "<html>ok</html>"},
                  {"lista", 200, "[1]"},
                  {"criado", 201, R"({"id":9})"},
                  {"repetido", 409, R"({"id":9})"}};
    for (const auto& falha : falhas) {
        SCOPED_TRACE(falha.rota);
        const QString rota = QString::fromLatin1(falha.rota);
        server.route(QStringLiteral("POST"), QStringLiteral("/svc/api/") + rota, LoopbackResponse::of(falha.status, falha.corpo));
        const Outcome semResposta = outcomeOf([&] { api.postWithoutAnswer(rota, json::object()); });
        const Outcome comoPost = outcomeOf([&] { api.post(rota, json::object()); });
        EXPECT_NE(semResposta.kind, QStringLiteral("none"));
        EXPECT_EQ(semResposta.kind, comoPost.kind);
        EXPECT_EQ(semResposta.text, comoPost.text);
        EXPECT_EQ(semResposta.code, comoPost.code);
        EXPECT_EQ(semResposta.data, comoPost.data);
    }

    server.route(QStringLiteral("POST"), QStringLiteral("/svc/api/nada"), LoopbackResponse::of(200, ""));
    EXPECT_EQ(outcomeOf([&] { api.postWithoutAnswer(QStringLiteral("nada"), json::object()); }).text,
              QStringLiteral("Resposta inválida do servidor."));
    EXPECT_EQ(api.post(QStringLiteral("nada"), json::object()), json::object());
}

TEST_F(ApiTest, BuildsTheAddressAndTheHeaders) {
    server.route(QStringLiteral("GET"), QStringLiteral("/svc/api/v1/itens"), LoopbackResponse::of(200, "{}"));
    api.version = 1;
    api.keyHeaderName = QStringLiteral("Chave");
    api.keyValue = QStringLiteral("k-1");
    api.bearerToken = QStringLiteral("t-1");
    Api::Options options;
    options.queryParameters = {{QStringLiteral("filtro"), QStringLiteral("a&b=c#d")}};
    api.get(QStringLiteral("itens"), options);
    LoopbackRequest sent = lastRequest();
    EXPECT_EQ(sent.path, QStringLiteral("/svc/api/v1/itens"));
    EXPECT_EQ(sent.query, QStringLiteral("filtro=a&b=c#d"));  // decoded by the server: one value
    EXPECT_EQ(sent.header("Chave"), "k-1");
    EXPECT_EQ(sent.header("Authorization"), "Bearer t-1");
    // Without a header map of its own, the call carries the device information.
    EXPECT_FALSE(sent.header("operationalSystem").isEmpty());
    EXPECT_FALSE(sent.header("appVersion").isEmpty());

    // The caller's own "Authorization" and key header win; its map replaces the device's.
    options.headers = HttpHeaders{{"Authorization", "Basic xyz"}, {"chave", "minha"}};
    api.get(QStringLiteral("itens"), options);
    sent = lastRequest();
    EXPECT_EQ(sent.header("Authorization"), "Basic xyz");
    EXPECT_EQ(sent.header("Chave"), "minha");
    EXPECT_TRUE(sent.header("operationalSystem").isNull());

    // Without authentication neither the key nor the token travels.
    options = {};
    options.withAuthentication = false;
    api.get(QStringLiteral("itens"), options);
    EXPECT_TRUE(lastRequest().header("Chave").isNull());
    EXPECT_TRUE(lastRequest().header("Authorization").isNull());

    // A base address without its final slash, version 0: exactly one slash is added.
    Api plain;
    plain.baseAddress = server.baseUrl() + QStringLiteral("/svc");
    server.route(QStringLiteral("GET"), QStringLiteral("/svc/x"), LoopbackResponse::of(200, "{}"));
    plain.get(QStringLiteral("x"));
    EXPECT_EQ(lastRequest().path, QStringLiteral("/svc/x"));
    // A path written with its own leading slash still meets the base address at one slash.
    plain.get(QStringLiteral("/x"));
    EXPECT_EQ(lastRequest().path, QStringLiteral("/svc/x"));
}

// Calls in a row that repeat their header lines, or change what they are made of (the token,
// the key, the body, the authentication, the caller's own map, the device information), each
// carry exactly their own lines: a line kept from the call before would go unseen otherwise.
TEST_F(ApiTest, EachCallCarriesExactlyItsOwnHeaderLinesWhateverTheCallBeforeIt) {
    server.route(QStringLiteral("GET"), QStringLiteral("/svc/api/itens"), LoopbackResponse::of(200, "{}"));
    server.route(QStringLiteral("POST"), QStringLiteral("/svc/api/itens"), LoopbackResponse::of(200, "{}"));
    // The lines the client sets, sorted: the server adds its own and keeps them by name.
    const auto enviadas = [this] {
        QStringList lines;
        for (const auto& [name, value] : lastRequest().headers) {
            const QByteArray lower = name.toLower();
            if (lower == "host" || lower == "content-length" || lower.startsWith("remote_") || lower.startsWith("local_"))
                continue;
            lines << QString::fromUtf8(name + ": " + value);
        }
        lines.sort(Qt::CaseInsensitive);
        return lines;
    };
    const auto linhas = [](const HttpHeaders& device, QStringList own) {
        for (const auto& [name, value] : device) own << QString::fromUtf8(name + ": " + value);
        own.sort(Qt::CaseInsensitive);
        return own;
    };
    const HttpHeaders device = Api::deviceInformation();
    api.keyHeaderName = QStringLiteral("Chave");
    api.keyValue = QStringLiteral("k-1");
    api.bearerToken = QStringLiteral("t-1");
    const QString accept = QStringLiteral("Accept: application/json");
    const QString json = QStringLiteral("Content-Type: application/json");
    Api::Options semAutenticacao;
    semAutenticacao.withAuthentication = false;
    Api::Options proprias;
    proprias.headers = HttpHeaders{{"X-Loja", "a\r\nb"}};
    const struct {
        const char* what;
        std::function<void()> call;
        QStringList lines;
    } cases[] = {
        {"GET", [&] { api.get(QStringLiteral("itens")); },
         linhas(device, {"Chave: k-1", "Authorization: Bearer t-1", accept})},
        {"POST", [&] { api.post(QStringLiteral("itens"), json::object()); },
         linhas(device, {"Chave: k-1", "Authorization: Bearer t-1", accept, json})},
        {"GET again", [&] { api.get(QStringLiteral("itens")); },
         linhas(device, {"Chave: k-1", "Authorization: Bearer t-1", accept})},
        {"another token",
         [&] {
             api.bearerToken = QStringLiteral("t-2");
             api.get(QStringLiteral("itens"));
         },
         linhas(device, {"Chave: k-1", "Authorization: Bearer t-2", accept})},
        {"another key on a POST",
         [&] {
             api.keyValue = QStringLiteral("k-2");
             api.postWithoutAnswer(QStringLiteral("itens"), json::object());
         },
         linhas(device, {"Chave: k-2", "Authorization: Bearer t-2", accept, json})},
        {"no authentication", [&] { api.get(QStringLiteral("itens"), semAutenticacao); }, linhas(device, {accept})},
        {"authenticated again", [&] { api.get(QStringLiteral("itens")); },
         linhas(device, {"Chave: k-2", "Authorization: Bearer t-2", accept})},
        {"its own map, a line break in a value", [&] { api.get(QStringLiteral("itens"), proprias); },
         linhas({}, {"X-Loja: a  b", "Chave: k-2", "Authorization: Bearer t-2", accept})},
        {"other device information",
         [&] {
             Api::setDeviceInformation([] { return HttpHeaders{{"accessFrom", "desktop"}, {"appVersion", "9.9"}}; });
             api.get(QStringLiteral("itens"));
             Api::setDeviceInformation(nullptr);
         },
         linhas({{"accessFrom", "desktop"}, {"appVersion", "9.9"}}, {"Chave: k-2", "Authorization: Bearer t-2", accept})},
        {"the machine's again", [&] { api.get(QStringLiteral("itens")); },
         linhas(device, {"Chave: k-2", "Authorization: Bearer t-2", accept})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.call();
        EXPECT_EQ(enviadas(), c.lines);
    }
}

TEST(ApiPathSegment, AValueStaysOneSegment) {
    const QList<QPair<QString, QString>> cases{
        {QStringLiteral("7891234567895"), QStringLiteral("7891234567895")},
        {QStringLiteral("a/b"), QStringLiteral("a%2Fb")},
        {QStringLiteral(".."), QStringLiteral("%2E%2E")},
        {QStringLiteral("x?y#z&w"), QStringLiteral("x%3Fy%23z%26w")},
        {QStringLiteral("São 1"), QStringLiteral("S%C3%A3o%201")},
        {QStringLiteral("v1.2"), QStringLiteral("v1.2")},
    };
    for (const auto& [value, segment] : cases) EXPECT_EQ(Api::pathSegment(value), segment) << value.toStdString();
}

TEST_F(ApiTest, PostCarriesItsQueryParametersInTheBody) {
    server.route(QStringLiteral("POST"), QStringLiteral("/svc/api/p"), LoopbackResponse::of(200, "{}"));
    Api::Options options;
    options.queryParameters = {{QStringLiteral("appName"), QStringLiteral("BELTRO")}};
    api.post(QStringLiteral("p"), json{{"cnpj", "1"}}, options);
    LoopbackRequest sent = lastRequest();
    EXPECT_TRUE(sent.query.isEmpty());
    EXPECT_EQ(json::parse(sent.body.toStdString()), (json{{"cnpj", "1"}, {"queryParameters", {{"appName", "BELTRO"}}}}));

    api.post(QStringLiteral("p"), std::nullopt, options);
    sent = lastRequest();
    EXPECT_TRUE(sent.query.isEmpty());
    EXPECT_TRUE(sent.body.isEmpty());
}

TEST_F(ApiTest, CallsShareOneConnectionAndOutliveTheServerDroppingIt) {
    server.route(QStringLiteral("GET"), QStringLiteral("/svc/api/ping"), LoopbackResponse::of(200, R"({"ok":true})"));
    server.route(QStringLiteral("PUT"), QStringLiteral("/svc/api/ping"), LoopbackResponse::of(200, R"({"ok":true})"));
    HttpClient::closeIdleConnections();

    EXPECT_EQ(api.get(QStringLiteral("ping")), json({{"ok", true}}));
    EXPECT_EQ(api.put(QStringLiteral("ping"), json{{"a", 1}}), json({{"ok", true}}));
    EXPECT_EQ(api.get(QStringLiteral("ping")), json({{"ok", true}}));
    EXPECT_EQ(server.connectionCount(), 1);

    server.dropConnections();
    EXPECT_EQ(api.get(QStringLiteral("ping")), json({{"ok", true}}));
    EXPECT_EQ(server.requests().size(), 4);
    EXPECT_EQ(server.connectionCount(), 2);
}

TEST_F(ApiTest, NoAnswerGivesTheNetworkMessages) {
    server.route(QStringLiteral("GET"), QStringLiteral("/svc/api/lento"), [] {
        LoopbackResponse late = LoopbackResponse::of(200, "{}");
        late.delayMs = 2000;
        return late;
    }());
    Api::Options shortWait;
    shortWait.timeoutMs = 200;
    const Outcome late = outcomeOf([&] { api.get(QStringLiteral("lento"), shortWait); });
    EXPECT_EQ(late.kind, QStringLiteral("ApiException"));
    EXPECT_FALSE(late.text.isEmpty());
    EXPECT_TRUE(late.unanswered);

    server.stop();
    const Outcome refused = outcomeOf([&] { api.get(QStringLiteral("x")); });
    EXPECT_EQ(refused.kind, QStringLiteral("ApiException"));
    EXPECT_EQ(refused.text, QStringLiteral("Não foi possível se comunicar com o servidor."));
    EXPECT_EQ(refused.code, 7);
    EXPECT_TRUE(refused.unanswered);

    EXPECT_TRUE(ApiException::networkUnreachableErrorCodes().contains(101));
    EXPECT_TRUE(ApiException::networkUnreachableErrorCodes().contains(10051));
}

TEST(ApiException, ReadsItsMessageAsJsonOnlyWhenItIsAnObject) {
    EXPECT_EQ(ApiException(QStringLiteral(R"({"codigo":3})")).toJson(), (json{{"codigo", 3}}));
    EXPECT_EQ(ApiException(QStringLiteral("Falhou")).toJson(), std::nullopt);
    EXPECT_EQ(ApiException(QStringLiteral("[1]")).toJson(), std::nullopt);
    EXPECT_EQ(ApiException().toJson(), std::nullopt);
}

}  // namespace
