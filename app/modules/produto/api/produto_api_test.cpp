#include "app/modules/produto/api/produto_api.h"

#include <gtest/gtest.h>

#include "app/shared/api/api_exception.h"
#include "pkg_utils/http/http_client.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/stand_ins/recording_double.h"
#include "testing/test_deployment_settings.h"

namespace {

using json = nlohmann::ordered_json;

// The lookup against its double on the HTTPS stand-in, which refuses any other token.
class ProdutoApiTest : public ::testing::Test {
protected:
    ProdutoApiTest() {
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(server.certificateAuthorityPem());
        lookup.requireHeader("token", kToken);
        url.set(lookup.url().toUtf8());
        token.set(kToken);
    }

    // 244 Base64 characters, as the service's tokens are.
    const QByteArray kToken = QByteArray("dGVzdGUtcHJvZHV0by1jb25zdWx0YQ").repeated(9).left(244);
    OskelApiServer server;
    RecordingDouble lookup{server, QStringLiteral("/produto-consulta/api/")};
    ScopedEnvironmentVariable url{ProdutoApi::kBaseUrlSetting};
    ScopedEnvironmentVariable token{ProdutoApi::kTokenSetting};
};

TEST_F(ProdutoApiTest, ABarcodeIsLookedUpForTheStateWithTheTokenBareOrWrapped) {
    lookup.script(QStringLiteral("GET"), QStringLiteral("v1/produtos/consulta/SP/7891234567895"),
                  {LoopbackResponse::of(200, R"({"descricao":"Arroz"})"),
                   LoopbackResponse::of(200, R"({"data":{"descricao":"Feijão"}})")});
    const QString path = ProdutoApi::caminhoConsulta(QStringLiteral("sp"), QStringLiteral("7891234567895"));
    EXPECT_EQ(ProdutoApi::get(path), json({{"descricao", "Arroz"}}));
    EXPECT_EQ(ProdutoApi::get(path), json({{"descricao", "Feijão"}}));

    token.set("outro");
    EXPECT_THROW(ProdutoApi::get(path), UnauthorizedException);
}

TEST_F(ProdutoApiTest, ABarcodeWithPathCharactersArrivesAsOneSegment) {
    for (const QString& codigo : {QStringLiteral("12/34"), QStringLiteral(".."), QStringLiteral("5?x=1#y")}) {
        lookup.script(QStringLiteral("GET"), QStringLiteral("v1/produtos/consulta/SP/") + codigo,
                      {LoopbackResponse::of(200, R"({"ok":true})")});
        EXPECT_EQ(ProdutoApi::get(ProdutoApi::caminhoConsulta(QStringLiteral("SP"), codigo)), json({{"ok", true}}))
            << codigo.toStdString();
    }
    lookup.script(QStringLiteral("GET"), QStringLiteral("v1/produtos/consulta/SP/404"), {LoopbackResponse::of(404)});
    EXPECT_THROW(ProdutoApi::get(ProdutoApi::caminhoConsulta(QStringLiteral("SP"), QStringLiteral("404"))),
                 NotFoundException);
}

}  // namespace
