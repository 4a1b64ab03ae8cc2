/*
 * Runs the lookup client against a local server that chooses its behaviour by barcode: a product,
 * an HTTP status, a cut connection, a slow answer or an oversized one. The fixture brings the
 * server up for each test. The tests then compare what get() returned or threw and, for the plain
 * lookup, what the server recorded of the requests.
 */
#include "app/modules/produto/api/produto_api.h"

#include <gtest/gtest.h>

#include "app/modules/produto/cadastro/testdata/produto_consulta_stand_in.h"
#include "app/shared/api/api_exception.h"
#include "testing/app_exception_message.h"

namespace produto_api_test {

using json = nlohmann::ordered_json;
namespace Catalogo = ProdutoConsultaCatalogo;

// The lookup against its double on the HTTPS stand-in, which refuses any other token.
class ProdutoApiTest : public ::testing::Test {
protected:
    // The state is given in lower case, so the "SP" in the recorded path also shows the
    // upper-casing at work.
    static QString caminho(const QString& codigo) { return ProdutoApi::caminhoConsulta(QStringLiteral("sp"), codigo); }

    // Has to stay above the two references: members are initialized in declaration order, and both
    // bind into this object.
    ProdutoConsultaStandIn consulta;
    OskelApiServer& server = consulta.server;
    ScopedEnvironmentVariable& token = consulta.token;
};

TEST_F(ProdutoApiTest, ABarcodeIsLookedUpForTheStateWithTheTokenAndTheDeviceHeadersBareOrWrapped) {
    EXPECT_EQ(ProdutoApi::get(caminho(Catalogo::kComFoto)).value("descricao", ""), "Leite condensado 395g");
    EXPECT_EQ(ProdutoApi::get(caminho(Catalogo::kCsosn500SemFoto)).value("descricao", ""), "Refrigerante cola 2L");

    const QList<LoopbackRequest> pedidos = server.produtoConsultaRequests();
    ASSERT_EQ(pedidos.size(), 2);
    // The "v1/" comes from the client's version, not from caminhoConsulta(), whose path starts at
    // "produtos/".
    EXPECT_EQ(pedidos[0].path, OskelApiServer::produtoConsultaPathOf(QStringLiteral("v1/produtos/consulta/SP/")) +
                                   QString::fromLatin1(Catalogo::kComFoto));
    EXPECT_EQ(pedidos[0].header("token"), Catalogo::token());
    EXPECT_FALSE(pedidos[0].header("appVersion").isEmpty());

    // The next get() already sends the new token, because the settings are read on each call.
    token.set("outro");
    EXPECT_THROW(ProdutoApi::get(caminho(Catalogo::kComFoto)), UnauthorizedException);
}

TEST_F(ProdutoApiTest, ABarcodeWithPathCharactersArrivesAsOneSegment) {
    EXPECT_EQ(ProdutoApi::get(caminho(QString::fromUtf8(Catalogo::kComCaracteresDeCaminho))).value("descricao", ""),
              "Segmento único");
    // A bare "..", which a client would otherwise resolve away, is one segment too.
    EXPECT_EQ(ProdutoApi::get(caminho(QStringLiteral(".."))), json::object());
}

TEST_F(ProdutoApiTest, EveryFailureOfTheServiceReachesTheCallerInTheOperatorsWords) {
    struct Caso {
        const char* codigo;
        QString mensagem;
    } const casos[] = {
        {Catalogo::kStatus204, QStringLiteral("Resposta vazia.")},
        {Catalogo::kStatus401, QStringLiteral("Token inválido.")},
        {Catalogo::kStatus403, QStringLiteral("Acesso Negado.")},
        {Catalogo::kStatus404, QStringLiteral("Não encontrado")},
        {Catalogo::kStatus426, AplicativoDesatualizadoParaSincronizar().message()},
        {Catalogo::kStatus500, QStringLiteral("Erro interno no servidor.")},
        {Catalogo::kFecharSemResposta, QStringLiteral("Sem resposta do servidor.")},
        {Catalogo::kCortada, QStringLiteral("Sem resposta do servidor.")},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(appExceptionMessage([&] { ProdutoApi::get(caminho(QString::fromLatin1(c.codigo))); }), c.mensagem)
            << c.codigo;
    // The table above compares messages only; these two lines also fix the exception types, which
    // a caller can catch apart.
    EXPECT_THROW(ProdutoApi::get(caminho(Catalogo::kStatus204)), NoContentException);
    EXPECT_THROW(ProdutoApi::get(caminho(Catalogo::kStatus426)), AplicativoDesatualizadoParaSincronizar);
}

TEST_F(ProdutoApiTest, ALateAnswerIsNoAnswerPastTheTimeOutButArrivesWithinTheServicesOwn) {
    // The same code is asked for twice: 200 ms is too short for its answer, while the default
    // time-out below is long enough, so only the limit decides the outcome.
    EXPECT_EQ(appExceptionMessage([] { ProdutoApi::get(caminho(Catalogo::kAtrasada), 200); }),
              QStringLiteral("Sem resposta do servidor."));
    EXPECT_EQ(ProdutoApi::get(caminho(Catalogo::kAtrasada)).value("descricao", ""), "Leite condensado 790g");
}

// A lookup that trickles its answer ends with the lookup's time (shortened here: the real one is
// the client's default of 30 s), and one of 100 MiB is not read.
TEST_F(ProdutoApiTest, ATrickleOrAHugeAnswerIsNoAnswer) {
    // The 300 ms cover the whole lookup, so bytes that keep arriving do not extend it.
    EXPECT_EQ(appExceptionMessage([] { ProdutoApi::get(caminho(Catalogo::kGotejada), 300); }),
              QStringLiteral("Sem resposta do servidor."));
    EXPECT_EQ(appExceptionMessage([] { ProdutoApi::get(caminho(Catalogo::kEnorme)); }),
              QStringLiteral("A resposta do servidor é maior que o tamanho permitido."));
}

TEST_F(ProdutoApiTest, AServiceThatIsNotListeningCannotBeReached) {
    // The configured address stays the same with nobody listening on it, so the connection itself
    // fails, and the message differs from that of an answer cut short.
    server.stop();
    EXPECT_EQ(appExceptionMessage([] { ProdutoApi::get(caminho(Catalogo::kComFoto)); }),
              QStringLiteral("Não foi possível se comunicar com o servidor."));
}

}  // namespace produto_api_test
