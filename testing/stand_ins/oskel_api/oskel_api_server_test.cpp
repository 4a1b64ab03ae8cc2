#include "testing/stand_ins/oskel_api/oskel_api_server.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>

#include <nlohmann/json.hpp>

#include "pkg_utils/http/http_client.h"

namespace {

using json = nlohmann::ordered_json;

// GoogleTest constructs this anew for each test, so an account activated or given another address
// in one test is unchanged in the next.
class OskelApiServerTest : public ::testing::Test {
protected:
    // Both members are already built when this body runs. The authority has to be trusted and the
    // company registered before a test sends its first request.
    OskelApiServerTest() {
        HttpClient::trustCertificateAuthorities(server.certificateAuthorityPem());
        server.serveTestCompany(company);
    }

    // POSTs `body` to the API's `path` with `token` and gives the status and the answer.
    std::pair<int, json> post(const QString& path, const json& body, const QString& query = {},
                              const char* token = OskelApiServer::kToken) {
        // `path` is joined to apiUrl() with no slash added, and `query` goes in as given, so the
        // caller percent-encodes it. A null `token` sends no header at all, which is a different
        // case from a wrong token. The body is parsed whatever the status, and json::parse throws
        // on text that is not JSON, so refusals must carry JSON too.
        HttpRequest request;
        request.method = "POST";
        request.url = server.apiUrl() + path + (query.isEmpty() ? QString() : QLatin1Char('?') + query);
        request.body = QByteArray::fromStdString(body.dump());
        if (token) request.headers.append({QByteArrayLiteral("token"), QByteArray(token)});
        const HttpResponse response = HttpClient::send(request);
        return {response.status, json::parse(response.body.toStdString())};
    }

    OskelApiServer server;
    OskelApiTestCompany company = OskelApiTestCompany::mercadoExemplo();
};

TEST_F(OskelApiServerTest, KnowsTheTestCompanyByItsCnpjMaskedOrNotAndNoOtherAccount) {
    // The first two are one account written two ways. The third differs from it only in the last
    // digit, and the empty one must match nothing.
    struct Case {
        const char* cnpj;
        bool existe;
    } cases[] = {{"11.222.333/0001-81", true}, {"11222333000181", true}, {"11.222.333/0001-82", false}, {"", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cnpj);
        // An unknown company is still a 200 here, with `existe` false; the two calls below answer
        // 404 for it.
        EXPECT_EQ(post(QStringLiteral("oskel/verificar_conta"), {{"cnpj", c.cnpj}}),
                  std::make_pair(200, json{{"existe", c.existe}}));
        const auto [status, conta] = post(QStringLiteral("oskel/consultar"), {{"cnpj", c.cnpj}});
        EXPECT_EQ(status, c.existe ? 200 : 404);
        if (c.existe) {
            // ordered_json compares objects key by key in order, so the answer must list its keys
            // in this order too. The CNPJ comes back as bare digits whichever form was sent. The
            // extra parentheses keep the macro from splitting its arguments at the commas inside
            // the braces.
            EXPECT_EQ(conta, (json{{"conta_ativada", false}, {"cnpj", "11222333000181"}, {"codigo_cidade", 3550308},
                                   {"nome", "Mercado Exemplo Ltda"}, {"telefone", "(11) 3333-4444"},
                                   {"email_cliente", "contato@mercadoexemplo.com.br"}}));
        }
        EXPECT_EQ(post(QStringLiteral("oskel/enviar_email_verificacao"), {{"cnpj", c.cnpj}, {"atualizarCodigo", true}}).first,
                  c.existe ? 200 : 404);
    }
}

// A company set to a local-network server has the portal name it, so a device activated
// afterwards asks for the server's address; unset, the answer leaves it out (the cloud).
TEST(OskelApiServerAmbienteTest, TheConsultationNamesTheCompanysServerEnvironmentWhenOneIsSet) {
    // Each value gets a server of its own, and the company is given its value before
    // serveTestCompany receives it; the fixture would already have registered a company without
    // one.
    for (const int ambiente : {2, 3}) {
        OskelApiServer server;
        HttpClient::trustCertificateAuthorities(server.certificateAuthorityPem());
        OskelApiTestCompany company = OskelApiTestCompany::mercadoExemplo();
        company.ambienteServidorCloud = ambiente;
        server.serveTestCompany(company);
        HttpRequest request;
        request.method = "POST";
        request.url = server.apiUrl() + QStringLiteral("oskel/consultar");
        request.body = QByteArray::fromStdString(json{{"cnpj", company.cnpj.toStdString()}}.dump());
        request.headers.append({QByteArrayLiteral("token"), QByteArray(OskelApiServer::kToken)});
        const HttpResponse response = HttpClient::send(request);
        ASSERT_EQ(response.status, 200);
        // The parsed value is not const, so a missing key reads as null here and fails the
        // comparison.
        EXPECT_EQ(json::parse(response.body.toStdString())["ambiente_servidor_cloud"], ambiente);
    }
}

// The order of calls matters: the last consultation must show the effects of the ones before it.
TEST_F(OskelApiServerTest, MailsItsCodeActivatesTheAccountAndChangesItsAddress) {
    const json cnpj{{"cnpj", "11.222.333/0001-81"}};
    EXPECT_EQ(post(QStringLiteral("oskel/enviar_email_verificacao"), {{"cnpj", "11.222.333/0001-81"}, {"atualizarCodigo", true}}),
              std::make_pair(200, json{{"code", "2468"}}));

    const auto [ativada, empresa] = post(QStringLiteral("oskel/conta_ativada"), cnpj);
    EXPECT_EQ(ativada, 200);
    EXPECT_EQ(empresa["codigo_verificacao_email"], "2468");
    EXPECT_EQ(empresa["nome"], "Mercado Exemplo Ltda");
    // Only the key's presence matters; its value is left open.
    EXPECT_TRUE(empresa.contains("cpf_picpay"));

    // Changed by the bare CNPJ and read back below by the masked one, so both must lead to the
    // same stored account.
    EXPECT_EQ(post(QStringLiteral("oskel/trocar_email"), {{"cnpj", "11222333000181"}, {"email", "novo@mercadoexemplo.com.br"}}),
              std::make_pair(200, json{{"codigo_verificacao_email", "2468"}}));
    const json conta = post(QStringLiteral("oskel/consultar"), cnpj).second;
    EXPECT_EQ(conta["conta_ativada"], true);
    EXPECT_EQ(conta["email_cliente"], "novo@mercadoexemplo.com.br");
    EXPECT_EQ(post(QStringLiteral("oskel/cadastrar_info_entrada"), cnpj), std::make_pair(200, json::object()));
}

TEST_F(OskelApiServerTest, GivesTheConfirmationCodeOfTheAccountNamedInTheQuery) {
    // This exchange lies under "v1/" and gives the confirmation token; the one without the prefix
    // gives kToken.
    EXPECT_EQ(post(QStringLiteral("v1/token/generate"), {{"secret", "s"}}, {}, nullptr),
              std::make_pair(200, json{{"token", OskelApiServer::kConfirmationToken}}));
    const char* confirmacao = OskelApiServer::kConfirmationToken;
    // The body is empty, so the account can come only from the query. "%2F" is the encoded slash
    // of the masked CNPJ, which has to be decoded before it can match.
    EXPECT_EQ(post(QStringLiteral("v1/email/confirmar_email"), json::object(),
                   QStringLiteral("cnpj=11.222.333%2F0001-81&assunto=Restaurar&appName=BELTRO"), confirmacao),
              std::make_pair(200, json{{"data", {{"code", "2468"}}}}));
    // The token is right and the account unknown, so the answer is 404 and not the 401 of a
    // refused token.
    EXPECT_EQ(post(QStringLiteral("v1/email/confirmar_email"), json::object(), QStringLiteral("cnpj=99999999000191"),
                   confirmacao)
                  .first,
              404);
}

// Each exchange's token opens only its own calls, so a client that asks the wrong exchange
// for the token of a call is refused.
TEST_F(OskelApiServerTest, EachCallTakesOnlyTheTokenOfItsOwnExchange) {
    EXPECT_EQ(post(QStringLiteral("token/generate"), {{"secret", "s"}}, {}, nullptr),
              std::make_pair(200, json{{"token", OskelApiServer::kToken}}));
    struct Case {
        const char* path;
        const char* query;
        const char* token;
        int status;
    };
    // For both exchanges the other's token and a missing one are refused; "outro" is a token
    // neither of them gives.
    const Case cases[] = {
        {"oskel/verificar_conta", "", OskelApiServer::kToken, 200},
        {"oskel/verificar_conta", "", OskelApiServer::kConfirmationToken, 401},
        {"oskel/verificar_conta", "", nullptr, 401},
        {"oskel/consultar", "", OskelApiServer::kConfirmationToken, 401},
        {"oskel/enviar_email_verificacao", "", "outro", 401},
        {"v1/email/confirmar_email", "cnpj=11222333000181", OskelApiServer::kConfirmationToken, 200},
        {"v1/email/confirmar_email", "cnpj=11222333000181", OskelApiServer::kToken, 401},
        {"v1/email/confirmar_email", "cnpj=11222333000181", nullptr, 401},
    };
    for (const Case& c : cases) {
        // The fallback text is needed because a null `token` cannot be appended to a std::string.
        SCOPED_TRACE(std::string(c.path) + " with " + (c.token ? c.token : "no token"));
        // The CNPJ is posted in every case, though the confirmation call also has it in its query,
        // so a 401 comes from the token and not from a missing account.
        EXPECT_EQ(post(QString::fromLatin1(c.path), {{"cnpj", "11222333000181"}}, QString::fromLatin1(c.query), c.token).first,
                  c.status);
    }
}

TEST_F(OskelApiServerTest, TheReleaseHistoryStartsWithTheVersionItIsGivenInTheNotesShape) {
    server.serveReleaseHistory(QStringLiteral("1.4.2"));
    HttpRequest request;
    request.url = server.releaseHistoryUrl() + QStringLiteral("/api/Item/historico/1");
    const HttpResponse response = HttpClient::send(request);
    ASSERT_EQ(response.status, 200);
    const json historico = json::parse(response.body.toStdString());
    ASSERT_TRUE(historico.is_array());
    // ASSERT, not EXPECT: indexing an empty const array below would be undefined.
    ASSERT_EQ(historico.size(), 2U);
    EXPECT_EQ(historico[0]["versao"], "1.4.2");
    // Read by pointer: a key missing from a const value must fail the check, not the program.
    for (const json& nota : historico) {
        // A path that is not there gives the default json(), which is null, and is_string() is
        // then false.
        EXPECT_TRUE(nota.value(json::json_pointer("/data"), json()).is_string());
        EXPECT_TRUE(nota.value(json::json_pointer("/melhorias/0/texto"), json()).is_string());
    }
}

TEST_F(OskelApiServerTest, AnswersTheUpdateCheckWithTheVersionItIsGiven) {
    server.serveLatestVersion(QStringLiteral("1.4.2"));
    HttpRequest request;
    request.url = server.apiUrl() + QStringLiteral("version/app?appName=BELTRO");
    const HttpResponse response = HttpClient::send(request);
    EXPECT_EQ(response.status, 200);
    const json answer = json::parse(response.body.toStdString());
    // A missing key gives "", which differs from "1.4.2" and fails the check.
    EXPECT_EQ(answer.value("windows", ""), "1.4.2");
    EXPECT_EQ(answer.value("minimum_version", ""), "1.4.2");
    // The installer's address and name come too, as the application reads them.
    ASSERT_TRUE(answer.contains("windows_path_download") && answer["windows_path_download"].is_string());
    EXPECT_TRUE(answer.contains("windows_app_name") && answer["windows_app_name"].is_string());
    HttpRequest installer;
    // The address is taken from the answer itself, so the announced link is what gets tested.
    installer.url = QString::fromStdString(answer["windows_path_download"].get<std::string>());
    const HttpResponse download = HttpClient::send(installer);
    EXPECT_EQ(download.status, 200);
    // toHex() writes 64 lowercase digits, so the announced hash must be lowercase as well; a
    // missing one reads as "" and cannot match.
    EXPECT_EQ(QCryptographicHash::hash(download.body, QCryptographicHash::Sha256).toHex().toStdString(),
              answer.value("windows_sha256", ""))
        << "the installer is the one announced";
}

}  // namespace
