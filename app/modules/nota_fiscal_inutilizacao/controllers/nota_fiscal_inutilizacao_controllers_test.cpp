/*
 * Exercises the three voiding controllers against the fixture's scripted SEFAZ and test database.
 * The registration is built with callbacks that record closings and messages, so a test can follow
 * a range from the form to the stored row and the list. The unused-number search runs on stored
 * documents, including two searches that overlap. Coroutines are awaited through
 * ScreenTest::await.
 */
#include <gtest/gtest.h>

#include <QScopeGuard>

#include "app/modules/nota_fiscal/testdata/sefaz_emissao_fixture.h"
#include "app/modules/nota_fiscal_inutilizacao/controllers/nota_fiscal_inutilizacao_busca_controller.h"
#include "app/modules/nota_fiscal_inutilizacao/controllers/nota_fiscal_inutilizacao_cadastro_controller.h"
#include "app/modules/nota_fiscal_inutilizacao/controllers/nota_fiscal_inutilizacao_numeracoes_nao_utilizadas_controller.h"
#include "app/modules/nota_fiscal_inutilizacao/exceptions/nenhuma_nota_emitida_exception.h"
#include "app/shared/components/dialogs/off_ui_thread.h"
#include "testing/flow_testing.h"
#include "testing/leitura_retida.h"

namespace nota_fiscal_inutilizacao_controllers_test {

class InutilizacaoControllersTest : public SefazEmissaoTest {
protected:
    // A stored document of the model's series in the settings' environment (homologation).
    void documento(qint64 numero, qint64 serie = 1, const QString& modelo = QStringLiteral("65")) {
        // The id combines model, series and number, as in nf-65-2-3, so the same number can be
        // stored under another series or model without a clash.
        db()->execute("INSERT INTO nota_fiscal (id_nota_fiscal, data_hora_criado, modelo, is_ambiente_producao, chave_acesso, "
                      "serie, numero, data_hora_emissao, cnf, valor_total, situacao, id_dispositivo) VALUES "
                      "(?, '2024-01-01T10:00:00.000', ?, 0, 'k', ?, ?, '2024-01-01T10:00:00.000', '1', 1, 1, 'd')",
                      {QStringLiteral("nf-%1-%2-%3").arg(modelo).arg(serie).arg(numero), modelo, serie, numero});
    }

    // `escolha` is the answer the unused-number search gives at once, with no screen opened. The
    // default stands for a search closed without a pick.
    std::unique_ptr<NotaFiscalInutilizacaoCadastroController> cadastro(RouteAnswer escolha = std::nullopt) {
        NotaFiscalInutilizacaoCadastroController::Dependencias d;
        d.service = inutilizacaoServico();
        d.lista = lista;
        d.nfeConfigRepository = nfeConfig;
        d.abrirNumeracoesNaoUtilizadas = [escolha] { return RouteResult::given(escolha); };
        d.idDispositivoAtual = [] { return QStringLiteral("disp-atual"); };
        d.fechar = [this] { ++fechamentos; };
        d.informar = [this](const QString& mensagem) { informado = mensagem; };
        // The list, the closing counter and the message belong to the fixture, so registrations
        // built in the same test share them.
        return std::make_unique<NotaFiscalInutilizacaoCadastroController>(std::move(d));
    }

    std::shared_ptr<NotaFiscalInutilizacaoBuscaController> lista =
        std::make_shared<NotaFiscalInutilizacaoBuscaController>(inutilizacaoServico(), [] {});
    int fechamentos = 0;
    QString informado;
};

// Each case breaks one rule and satisfies those checked before it, so the message proves which
// check refused.
TEST_F(InutilizacaoControllersTest, TheRegistrationStartsWithTheNfceSeriesAndRefusesWhatCannotBeSent) {
    auto c = cadastro();
    c->load();
    EXPECT_EQ(c->notaInutilizada().serie(), 1);
    EXPECT_FALSE(c->notaInutilizada().modelo());
    struct Caso {
        std::optional<EnumModelo> modelo;
        qint64 inicial;
        qint64 final;
        QString justificativa;
        QString mensagem;
    };
    // One character above the minimum of 15, so the first two cases cannot fail because of the
    // justification. The third uses "Catorze letras", which has 14 and falls just short.
    const QString quinze = QStringLiteral("Numeração pulada");  // 16 characters
    const QList<Caso> casos{
        {std::nullopt, 1, 1, quinze, QStringLiteral("É necessário selecionar um modelo.")},
        {EnumModelo::NFCe, 5, 4, quinze, QStringLiteral("A numeração inicial deve ser menor ou igual a numeração final.")},
        {EnumModelo::NFCe, 4, 4, QStringLiteral("Catorze letras"), QStringLiteral("A justificativa deve conter no mínimo 15 caracteres.")},
    };
    // The same controller serves all cases, so the four fields are set again each time and nothing
    // carries over from the previous one.
    for (const Caso& caso : casos) {
        NotaFiscalInutilizacaoStore& nota = c->notaInutilizada();
        nota.setModelo(caso.modelo);
        nota.setNumeracaoInicial(caso.inicial);
        nota.setNumeracaoFinal(caso.final);
        nota.setJustificativa(caso.justificativa);
        try {
            c->save();
            ADD_FAILURE() << "saved: " << caso.mensagem.toStdString();
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), caso.mensagem);
        }
    }
    // The checks come before the service call, so neither a SEFAZ message nor a row may exist.
    EXPECT_TRUE(sefaz.mensagens(SefazServico::Inutilizacao).isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM nota_fiscal_inutilizacao"), 0);
}

// Follows the whole path of a successful voiding. The range 7 to 7 also covers the singular
// wording of the question, and the series 1 in it comes from load().
TEST_F(InutilizacaoControllersTest, AOneNumberRangeIsVoidedStoredAnnouncedAndTheScreenCloses) {
    std::optional<NotaFiscalInutilizacaoDto> anunciada;
    // Stands in for the open list and must receive the record as a change, not as a deletion.
    lista->setOnDataChanged([&](const NotaFiscalInutilizacaoDto& record, bool deleted) {
        EXPECT_FALSE(deleted);
        anunciada = record;
    });
    auto c = cadastro();
    c->load();
    NotaFiscalInutilizacaoStore& nota = c->notaInutilizada();
    nota.setModelo(EnumModelo::NFCe);
    nota.setNumeracaoInicial(7);
    nota.setNumeracaoFinal(7);
    nota.setJustificativa(QStringLiteral("Número pulado por falha de energia"));
    EXPECT_EQ(c->perguntaConfirmacao(), QStringLiteral("O número 7 da série 1 de NFC-e será inutilizado na SEFAZ e não "
                                                       "poderá mais ser usado. Deseja continuar?"));
    c->save();
    // Called by hand, because save() itself neither announces the record nor closes the screen.
    c->afterSave();
    ASSERT_TRUE(anunciada);
    EXPECT_EQ(informado, QStringLiteral("Numeração inutilizada na SEFAZ.\nProtocolo: ") +
                             QString::number(*anunciada->autorizacao->protocolo));
    EXPECT_EQ(anunciada->numeracaoInicial, 7);
    EXPECT_EQ(anunciada->idDispositivo, QStringLiteral("disp-atual"));
    EXPECT_TRUE(anunciada->autorizacao && anunciada->autorizacao->protocolo);
    // Exactly one closing: a second call to `fechar` would fail here.
    EXPECT_EQ(fechamentos, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM nota_fiscal_inutilizacao WHERE numeracao_inicial = 7"), 1);
}

// The refusal must arrive as SEFAZ worded it, without the prefix save() adds when a range was
// voided but could not be stored.
TEST_F(InutilizacaoControllersTest, ARefusalBySefazStoresNothing) {
    sefaz.roteirizar(SefazServico::Inutilizacao, SefazRoteiro{.cStat = QStringLiteral("241"), .xMotivo = QStringLiteral("Rejeição: Um número da faixa já foi utilizado")});
    auto c = cadastro();
    NotaFiscalInutilizacaoStore& nota = c->notaInutilizada();
    nota.setModelo(EnumModelo::NFCe);
    // Set by hand because load() is not called in this test.
    nota.setSerie(1);
    nota.setNumeracaoInicial(3);
    nota.setNumeracaoFinal(4);
    nota.setJustificativa(QStringLiteral("Numeração pulada por falha"));
    try {
        c->save();
        FAIL() << "a refused range was saved";
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("241: Rejeição: Um número da faixa já foi utilizado"));
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM nota_fiscal_inutilizacao"), 0);
    // save() threw and afterSave() was not called, so the screen stays open for a correction.
    EXPECT_EQ(fechamentos, 0);
}

// The answer carries a single number, 7, which must land in both ends of the range, while the
// model value 65 must be turned into NFC-e.
TEST_F(InutilizacaoControllersTest, APickedNumberBecomesAOneNumberRangeAndKeepsTheReason) {
    QVariantMap escolha{{QStringLiteral("modelo"), 65}, {QStringLiteral("numeracao"), 7}, {QStringLiteral("serie"), 2}};
    auto c = cadastro(QVariant(escolha));
    c->notaInutilizada().setJustificativa(QStringLiteral("Já digitada antes"));
    ScreenTest::await(c->numeracaoNaoUtilizada());
    const NotaFiscalInutilizacaoStore& nota = c->notaInutilizada();
    EXPECT_EQ(nota.modelo(), EnumModelo::NFCe);
    EXPECT_EQ(nota.serie(), 2);
    EXPECT_EQ(nota.numeracaoInicial(), 7);
    EXPECT_EQ(nota.numeracaoFinal(), 7);
    EXPECT_EQ(nota.justificativa(), QStringLiteral("Já digitada antes"));

    // Closed without a pick: nothing changes.
    auto semEscolha = cadastro();
    ScreenTest::await(semEscolha->numeracaoNaoUtilizada());
    EXPECT_FALSE(semEscolha->notaInutilizada().modelo());
}

// Series 2 holds 3, 4, 6 and 9. Counting from the first stored number, the gaps up to 9 are 5, 7
// and 8; counting from 1 adds 1 and 2.
TEST_F(InutilizacaoControllersTest, TheUnusedNumbersRunFromTheFirstOrFromOneToTheHighestStored) {
    for (qint64 n : {3, 4, 6, 9}) documento(n, 2);
    // A document of another model and series, which must not show up among the NFC-e series.
    documento(1, 1, QStringLiteral("55"));
    NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController c(inutilizacaoServico());
    // No model has been chosen yet, so loading the series is refused.
    EXPECT_THROW(ScreenTest::await(c.carregarSeries()), AppException);
    c.setModelo(EnumModelo::NFCe);
    ScreenTest::await(c.carregarSeries());
    ASSERT_EQ(c.seriesUtilizadas().size(), 1);
    // Loading selects the first series found, so no index has to be set before searching.
    EXPECT_EQ(c.serieSelecionada()->serie, 2);
    ScreenTest::await(c.filtrar());
    EXPECT_EQ(c.numeracoes(), (QList<qint64>{5, 7, 8}));
    // The option is read when a search starts, so the list changes only with the next filtrar().
    c.setConsiderarNotasEmitidas(false);
    ScreenTest::await(c.filtrar());
    EXPECT_EQ(c.numeracoes(), (QList<qint64>{1, 2, 5, 7, 8}));
}

// Searched again while the first search still reads: the second lists, and the first,
// ending later, changes nothing.
TEST_F(InutilizacaoControllersTest, OnlyTheSearchStartedLastLists) {
    for (qint64 n : {3, 4, 6, 9}) documento(n, 2);
    auto portao = std::make_shared<LeituraRetida>();
    // Releases the held read however the test ends, so that no worker is left waiting.
    const auto soltarAoSair = qScopeGuard([portao] { portao->soltar(); });
    // The first search submitted is held, whichever worker reaches its read first.
    int submetidas = 0;
    NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController c(
        inutilizacaoServico(), [portao, &submetidas](std::function<void()> ler) {
            // Counted at submission, on the calling side, and not inside the worker.
            // carregarSeries() does not go through this executor, so the first filtrar() is the
            // one held.
            const bool reter = submetidas++ == 0;
            return OffUiThread::outcomeOf([portao, ler, reter] { portao->ler(reter, [&] { ler(); return true; }); });
        });
    c.setModelo(EnumModelo::NFCe);
    ScreenTest::await(c.carregarSeries());
    // The task runs up to its first wait on being called, so it has already fixed its start at 3.
    // Changing the option on the next line affects only the second search.
    QCoro::Task<> primeira = c.filtrar();  // from the first stored number, held back
    c.setConsiderarNotasEmitidas(false);
    ScreenTest::await(c.filtrar());
    EXPECT_EQ(c.numeracoes(), (QList<qint64>{1, 2, 5, 7, 8}));
    // The second search has ended the filtering state although the first is still being held.
    EXPECT_FALSE(c.filtrando());
    portao->soltar();
    ScreenTest::await(std::move(primeira));
    // Proves that the first read did finish, so the unchanged list below is not just the effect of
    // a read still pending. Had its answer been used, the list would be 5, 7 and 8.
    EXPECT_EQ(portao->terminadas(), 2);
    EXPECT_EQ(c.numeracoes(), (QList<qint64>{1, 2, 5, 7, 8}));
    EXPECT_FALSE(c.filtrando());
}

// Loading succeeds with an empty list; it is the search that refuses.
TEST_F(InutilizacaoControllersTest, AModelWithoutDocumentsHasNothingToSearch) {
    NotaFiscalInutilizacaoNumeracoesNaoUtilizadasController c(inutilizacaoServico());
    c.setModelo(EnumModelo::NFe);
    ScreenTest::await(c.carregarSeries());
    EXPECT_TRUE(c.seriesUtilizadas().isEmpty());
    try {
        ScreenTest::await(c.filtrar());
        FAIL() << "searched without documents";
    } catch (const NenhumaNotaEmitidaException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Nenhuma nota emitida."));
    }
    // The filtering state must be cleared before the exception leaves, or the screen would stay
    // busy.
    EXPECT_FALSE(c.filtrando());
}

TEST_F(InutilizacaoControllersTest, TheListIsNewestVoidingFirstAndHasNoSearch) {
    QList<NotaFiscalInutilizacaoDto> faixas;
    // Given out of order, so that neither the original order nor its reverse passes: 3, 10, 5 must
    // become 10, 5, 3.
    for (int dia : {3, 10, 5}) {
        NotaFiscalInutilizacaoDto faixa;
        faixa.numeracaoInicial = dia;
        faixa.dataInutilizacao = QDateTime(QDate(2026, 1, dia), QTime(9, 0));
        faixas << faixa;
    }
    lista->sort(faixas);
    EXPECT_EQ(faixas.at(0).numeracaoInicial, 10);
    EXPECT_EQ(faixas.at(2).numeracaoInicial, 3);
    // A text matching no record still returns all three.
    EXPECT_EQ(lista->where(faixas, QStringLiteral("xyz")).size(), 3);
}

}  // namespace nota_fiscal_inutilizacao_controllers_test
