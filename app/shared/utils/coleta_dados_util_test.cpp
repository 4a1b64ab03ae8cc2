#include "app/shared/utils/coleta_dados_util.h"

#include <gtest/gtest.h>

#include <QTimeZone>
#include <functional>

#include "app/shared/utils/coleta_dados.h"
#include "app/shared/utils/coleta_erros_util.h"
#include "pkg_utils/http/http_client.h"
#include "testing/scoped_environment_variable.h"
#include "testing/screen_testing.h"
#include "testing/stand_ins/oskel_api/oskel_api_server.h"
#include "testing/temp_folder.h"
#include "testing/test_deployment_settings.h"

namespace {

using json = nlohmann::ordered_json;

// The catalogues' reports as the usage service's stand-in receives them.
class ColetaCatalogoTest : public WorkingFolderTest {
protected:
    ColetaCatalogoTest() {
        TestDeploymentSettings::install();
        HttpClient::trustCertificateAuthorities(server.certificateAuthorityPem());
        address.set(server.usageUrl().toUtf8());
        key.set(OskelApiServer::kUsageKey);
        server.serveUsageReports();
    }

    // The body of the next report to `path`.
    json nextReport(const QString& path) {
        // A path not asked for before is inserted here with a count of 0, so its first call waits
        // for one report to exist.
        const qsizetype before = seen[path];
        // EXPECT is used because gtest's fatal assertions need a function that returns void; a
        // timeout is recorded and the code goes on.
        EXPECT_TRUE(ScreenTest::waitFor([&] { return server.usageRequestsTo(path).size() > before; }));
        // The count moves on by one and not to the number received: if two reports have come in,
        // this call returns the first and the next call the second.
        seen[path] = before + 1;
        return json::parse(server.usageRequestsTo(path).value(before).body.toStdString());
    }

    // The report's own details: those after the default ones.
    static json proprios(const json& body) {
        // Starting from an explicit object makes an event without details dump as "{}"; a
        // default-made json would dump as "null".
        json own = json::object();
        // Only the keys of the defaults matter here, not their values, so a default that changes
        // between two calls does no harm. An event's own detail that reused a default key would be
        // left out of the result.
        const json defaults = ColetaDados::detalhesPadrao();
        for (const auto& [chave, valor] : body.at("detalhe").items())
            if (!defaults.contains(chave)) own[chave] = valor;
        return own;
    }

    // Declared before the two scoped variables, so it is destroyed after them.
    OskelApiServer server;
    ScopedEnvironmentVariable address{ColetaDados::kBaseUrlSetting};
    ScopedEnvironmentVariable key{ColetaDados::kChaveSetting};
    // For each path, how many reports nextReport has already handed out; "Main/Inserir" and
    // "Main/Erro" are counted apart.
    QHash<QString, qsizetype> seen;
};

TEST_F(ColetaCatalogoTest, UsageEventsCarryTheirNamesAndOwnDetailsInOrder) {
    struct Case {
        std::function<void()> raise;
        const char* evento;
        json detalhes;
    };
    // A braced list whose elements are all pairs starting with a string becomes a JSON object, so
    // each last column is an object with its keys in the written order.
    const QList<Case> cases{
        {[] { ColetaDadosUtil::limparXmls(12); }, "Limpar XMLs", {{"qtdXmlsApagados", 12}}},
        {[] { ColetaDadosUtil::menuFiscalPAFNFCe(QStringLiteral("Mesas abertas")); }, "Menu fiscal PAF-NFC-e",
         {{"registro", "Mesas abertas"}}},
        {[] { ColetaDadosUtil::catalogoOnlineDuplicado(QStringLiteral("CO-9")); }, "Pedido do Catálogo Online duplicado",
         {{"idCatalogoOnline", "CO-9"}}},
        {[] { ColetaDadosUtil::consultaDFe(3); }, "Consulta DFe", {{"quantidadeNotas", 3}}},
        {[] {
             // The value shows rounding to the cent: 1480.804 is expected as 1480.8. The zone is
             // given in seconds, -3 * 3600 = -10800, and has to appear as "-03:00" in the date.
             ColetaDadosUtil::notaFiscalCompraImportada(QStringLiteral("3526"), 1480.804,
                                                        QDateTime(QDate(2026, 5, 9), QTime(8, 30), QTimeZone(-3 * 3600)));
         },
         "NF importada",
         {{"chaveAcesso", "3526"}, {"valorTotal", 1480.8}, {"dataEmissao", "2026-05-09T08:30:00.000-03:00"}}},
        {[] { ColetaDadosUtil::balancoEstoqueSemContagemPularOuContinuar(true, false, true, false); },
         "Balanco estoque - Pulou sem contagem",
         {{"zerouTodos", false}, {"editouAlgumItem", true}, {"editouTodosItensManualmente", false}}},
        {[] { ColetaDadosUtil::balancoEstoqueSemContagemPularOuContinuar(false, false, false, true); },
         "Balanco estoque - Continuou sem contagem",
         {{"zerouTodos", true}, {"editouAlgumItem", false}, {"editouTodosItensManualmente", false}}},
        {[] { ColetaDadosUtil::balancoEstoqueZerarTodos(QStringLiteral("Bebidas, Frios"), 40); },
         "Balanco estoque - Zerou todos", {{"quantidadeItens", 40}, {"grupos", "Bebidas, Frios"}}},
        {[] { ColetaDadosUtil::nfc(QStringLiteral("NFC-e"), 12.345, true, false); }, "NFC-e",
         {{"valorTotal", 12.345}, {"ambiente", "produção"}, {"offline", false}}},
        {[] { ColetaDadosUtil::nfc(QStringLiteral("NF-e"), 7, false, true); }, "NF-e",
         {{"valorTotal", 7.0}, {"ambiente", "homologação"}, {"offline", true}}},
    };
    for (const Case& c : cases) {
        c.raise();
        const json body = nextReport(QStringLiteral("Main/Inserir"));
        EXPECT_EQ(body.at("evento"), c.evento);
        // Comparing the dumped texts checks key order and number type too: the 7 given to nfc must
        // arrive as "7.0", while nlohmann's == would take 7 and 7.0 as equal.
        EXPECT_EQ(proprios(body).dump(), c.detalhes.dump()) << c.evento;
    }
    // Clearing that deleted nothing reports nothing; a query that brought nothing still does.
    ColetaDadosUtil::limparXmls(0);
    // A report that is not sent cannot be waited for, so this one, which is sent, marks the end.
    // With the ten cases above the server must then hold eleven; a report from the empty clearing
    // would make the count wrong.
    ColetaDadosUtil::consultaDFe(0);
    nextReport(QStringLiteral("Main/Inserir"));
    EXPECT_EQ(server.usageRequestsTo(QStringLiteral("Main/Inserir")).size(), cases.size() + 1);
}

// A loss is a negative difference; the figures are rounded, and a count without items still
// reports, its figures null.
TEST_F(ColetaCatalogoTest, AStockCountReportsItsLargestSmallestAndMeanDifference) {
    // The last argument is 5 milliseconds, which must survive as ".005"; a local time carries no
    // offset in the expected text.
    const QDateTime criado(QDate(2026, 12, 28), QTime(9, 30, 0, 5));
    struct Case {
        bool finalizado;
        QList<double> diferencas;
        const char* evento;
        json figuras;  // maiorQuebra, menorQuebra, mediaQuebra
    };
    // For {2, -3} the largest is 2, the smallest -3 and the mean -1 / 2 = -0.5. For {1/3, 0.004}
    // they round to 0.33 and 0.0, and the mean 0.16867 to 0.17.
    const QList<Case> cases{
        {true, {-3, -3, -3}, "Balanco estoque - Finalizou", {-3.0, -3.0, -3.0}},
        {false, {2, -3}, "Balanco estoque - Salvou", {2.0, -3.0, -0.5}},
        {true, {1.0 / 3, 0.004}, "Balanco estoque - Finalizou", {0.33, 0.0, 0.17}},
        {true, {}, "Balanco estoque - Finalizou", {nullptr, nullptr, nullptr}},
    };
    for (const Case& c : cases) {
        ColetaDadosUtil::balancoEstoqueFinalizarOuSalvar(c.finalizado, c.diferencas, criado, QStringLiteral("Bebidas, Frios"));
        const json body = nextReport(QStringLiteral("Main/Inserir"));
        EXPECT_EQ(body.at("evento"), c.evento);
        const json esperado{{"maiorQuebra", c.figuras[0]},
                            {"menorQuebra", c.figuras[1]},
                            {"mediaQuebra", c.figuras[2]},
                            {"quantidadeItens", c.diferencas.size()},
                            {"dataHoraCriado", "2026-12-28T09:30:00.005"},
                            {"grupos", "Bebidas, Frios"}};
        EXPECT_EQ(proprios(body).dump(), esperado.dump()) << c.diferencas.size();
    }
}

TEST_F(ColetaCatalogoTest, ErrorEventsCarryTheirNamesTextsAndOwnDetails) {
    struct Case {
        std::function<void()> raise;
        const char* evento;
        const char* erro;
        json detalhes;
    };
    // The lambdas below capture this by reference, so it has to outlive the table.
    const QString pilha = QStringLiteral("#0 main");
    // The repeated "A" must be dropped, and absent texts must still send their keys, as null.
    // Events without details expect json::object(), since an empty brace pair would mean null.
    const QList<Case> cases{
        {[&] {
             ColetaErrosUtil::consumirReservaEstoqueCatalogo(QStringLiteral("falhou"), {QStringLiteral("A"), QStringLiteral("B"),
                                                                                         QStringLiteral("A")},
                                                              pilha);
         },
         "Consumir Reserva Estoque Catalogo", "falhou", {{"ids", {"A", "B"}}}},
        {[&] { ColetaErrosUtil::deletarBancoClienteCloud(QStringLiteral("e1"), pilha); }, "Excluir banco do Cloud", "e1",
         json::object()},
        {[&] { ColetaErrosUtil::desabilitarReplicacaoRedeLocal(QStringLiteral("e2"), pilha); }, "Desabilitar replicação", "e2",
         json::object()},
        {[&] { ColetaErrosUtil::habilitarReplicacaoRedeLocal(QStringLiteral("e3"), pilha); }, "Habilitar replicação", "e3",
         json::object()},
        {[&] { ColetaErrosUtil::invalidarCachesAoTrocarDeAmbiente(QStringLiteral("e4"), pilha); },
         "Invalidação de caches ao trocar servidor da sincronização", "e4", json::object()},
        {[&] { ColetaErrosUtil::enviaErroInicializacao(std::nullopt, std::nullopt, QStringLiteral("e5"), 0, pilha); },
         "Erro Inicialização App", "e5", {{"cpfCnpj", nullptr}, {"email", nullptr}, {"sincronizacao", 0}}},
        {[&] { ColetaErrosUtil::manifestacaoDfe(QStringLiteral("999"), QStringLiteral("3526"), QStringLiteral("210210"), pilha); },
         "Manifestação DFe", "cStat não tratado em Manifestação DFe",
         {{"chaveAcesso", "3526"}, {"tipoManifestacao", "210210"}, {"cStat", "999"}}},
    };
    for (const Case& c : cases) {
        c.raise();
        const json body = nextReport(QStringLiteral("Main/Erro"));
        EXPECT_EQ(body.at("evento"), c.evento);
        EXPECT_EQ(body.at("erro"), c.erro);
        // None of these events asks for an alert, so they all rely on the default argument of the
        // shared helper.
        EXPECT_EQ(body.at("notificar"), false);
        EXPECT_EQ(body.at("stackTrace"), pilha.toStdString());
        EXPECT_EQ(proprios(body).dump(), c.detalhes.dump()) << c.evento;
    }
}

}  // namespace
