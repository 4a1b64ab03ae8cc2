#include "app/shared/api/catalogo_online_api.h"

#include <gtest/gtest.h>

#include "app/shared/api/api_exception.h"
#include "app/shared/utils/testdata/log_text.h"
#include "testing/scoped_environment_variable.h"
#include "testing/stand_ins/catalogo_online/catalogo_online_server.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/temp_folder.h"
#include "testing/test_deployment_settings.h"

namespace catalogo_online_api_test {

using json = nlohmann::ordered_json;

// The online-catalogue client against the platform's double.
class CatalogoOnlineApiTest : public WorkingFolderTest {
protected:
    void SetUp() override {
        WorkingFolderTest::SetUp();
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(server.certificateAuthorityPem());
        address.set(catalogo.url().toUtf8());
        key.set(CatalogoOnlineServer::kChave);
    }
    CatalogoOnlineApi api() {
        // The lambda captures the fixture, not the text, so a later change to `subdominio` reaches
        // the next call. The client must not outlive the fixture.
        return CatalogoOnlineApi([this] { return subdominio; });
    }
    static QString novos(int ultimo) {
        return QStringLiteral("integracoes/novosPedidos/mercadoexemplo/ultimoPedidoImportado/%1").arg(ultimo);
    }

    // `catalogo` is built from `server` and has to be declared after it.
    OskelApiServer server;
    CatalogoOnlineServer catalogo{server, server.baseUrl()};
    ScopedEnvironmentVariable address{CatalogoOnlineApi::kBaseUrlSetting};
    ScopedEnvironmentVariable key{CatalogoOnlineApi::kKeySetting};
    QString subdominio = QStringLiteral("mercadoexemplo");
};

// The orders after the last one imported come in Id order, each as JSON text; none left is 204.
TEST_F(CatalogoOnlineApiTest, NewOrdersComeAfterTheLastImportedWithTheHeadersThePlatformWants) {
    // Posted as 12, 10, 11 on purpose: asking for what follows 10 must leave 10 out and give 11
    // before 12, which an answer in order of arrival would not.
    for (qint64 id : {12, 10, 11}) catalogo.postPedido(CatalogoOnlineServer::pedidoDelivery(id, CatalogoOnlineServer::linha("p-1", "Suco", 8, 1)));
    const json lista = api().getAll(novos(10));
    ASSERT_EQ(lista.size(), 2u);
    // "Pedido" holds the order as text inside the JSON answer, so it needs a second parse before
    // "Id" can be read.
    EXPECT_EQ(json::parse(lista[0]["Pedido"].get<std::string>())["Id"], 11);
    EXPECT_EQ(json::parse(lista[1]["Pedido"].get<std::string>())["Id"], 12);
    // Nothing after 12 is an exception, not an empty array, so a caller that polls has to catch
    // it.
    EXPECT_THROW(api().getAll(novos(12)), NoContentException);

    const LoopbackRequest enviado = catalogo.requestsTo(novos(10)).value(0);
    EXPECT_EQ(enviado.header("subdominio"), "mercadoexemplo");
    EXPECT_EQ(enviado.header("X-Api-Version"), "3");
    EXPECT_EQ(enviado.header("key"), CatalogoOnlineServer::kChave);
    // The "v1" comes from the client's version number, placed between the configured root and the
    // path.
    EXPECT_EQ(enviado.rawPath, "/catalogo/api/v1/" + novos(10));
}

TEST_F(CatalogoOnlineApiTest, WritesReachThePlatformWithTheirBodies) {
    // The empty id must arrive as given: the client passes the body on without filtering it.
    api().put(QStringLiteral("pedidos/consumirEstoque"), json{{"ids", json::array({"11", ""})}});
    EXPECT_EQ(catalogo.consumosDeEstoque(), QList<json>{json::array({"11", ""})});
    api().del(QStringLiteral("pedidos/11"));
    EXPECT_EQ(catalogo.cancelados(), QStringList{"11"});

    catalogo.recusarCancelamento("12", "Pedido já entregue.");
    try {
        api().del(QStringLiteral("pedidos/12"));
        // Without this, a call that throws nothing would skip the handler's checks and the test
        // would pass.
        FAIL() << "a refused cancellation passed";
    } catch (const ApiException& e) {
        EXPECT_EQ(e.statusCode(), 422);
        // The platform's own explanation survives in the exception's data, where a caller can read
        // it for the operator.
        EXPECT_EQ(e.data().value("message", ""), "Pedido já entregue.");
    }
}

// The failures a poll meets, each as the client's exception.
TEST_F(CatalogoOnlineApiTest, FailuresOfThePlatformReachTheCaller) {
    const QString caminho = novos(0);
    // Each scripted answer serves one request, so every call below meets the failure set just
    // before it.
    catalogo.scriptOnce("GET", caminho, {LoopbackResponse::of(426)});
    EXPECT_THROW(api().getAll(caminho), AplicativoDesatualizadoParaSincronizar);
    catalogo.scriptOnce("GET", caminho, {LoopbackResponse::of(500, R"({"message":"erro interno"})")});
    EXPECT_THROW(api().getAll(caminho), ApiException);

    // The key is read from the environment at each call, so this change already applies to the
    // next one.
    key.set("00000000000000000000000000000000");
    EXPECT_THROW(api().getAll(caminho), UnauthorizedException);
}

TEST_F(CatalogoOnlineApiTest, AnAnswerPastTheTimeOutFailsTheCall) {
    LoopbackResponse atrasada = LoopbackResponse::of(200, "[]");
    atrasada.held = true;
    catalogo.scriptOnce("GET", novos(0), {atrasada});
    // 300 ms replaces the default 15000 ms so the time-out is reached quickly.
    EXPECT_THROW(CatalogoOnlineApi([] { return QStringLiteral("mercadoexemplo"); }, 300).getAll(novos(0)), ApiException);
    // The held answer is let go once the client has given up, so the server is not left with it
    // pending.
    server.releaseHeldAnswers();
}

// A value that would break its header line is refused before anything leaves, and the log
// names the header, never the value.
TEST_F(CatalogoOnlineApiTest, AHeaderValueWithAControlCharacterIsRefusedBeforeAnyRequest) {
    struct Caso {
        QString subdominio;
        QByteArray chave;
        const char* cabecalho;
    };
    // The cases cover a line break that starts another header, one at the very end, a control
    // character that breaks no line, and a break inside the key instead of the sub-domain.
    const QList<Caso> casos{
        {QStringLiteral("loja\r\nX-Injetado: 1"), CatalogoOnlineServer::kChave, "subdominio"},
        {QStringLiteral("loja\n"), CatalogoOnlineServer::kChave, "subdominio"},
        {QStringLiteral("lo\tja"), CatalogoOnlineServer::kChave, "subdominio"},
        {QStringLiteral("loja"), "c47a10910e0b4d5e\r9f8a7b6c5d4e3f2", "key"},
    };
    for (const Caso& caso : casos) {
        subdominio = caso.subdominio;
        key.set(caso.chave);
        EXPECT_THROW(api().getAll(novos(0)), ApiException) << caso.cabecalho;
        EXPECT_TRUE(logText().contains(QStringLiteral("\"%1\"").arg(QLatin1String(caso.cabecalho))));
    }
    // Asked without a path, so it covers every request the double received in all four cases.
    EXPECT_TRUE(catalogo.requestsTo().isEmpty());
    EXPECT_FALSE(logText().contains("loja")) << "the value stays out of the log";
    EXPECT_FALSE(logText().contains("c47a1091"));
}

}  // namespace catalogo_online_api_test
