/*
 * Runs the export from the button to the finished zip, with the real controller, service and local
 * repositories over documents the tests store. The share environment is the replaced part: it
 * answers the flow's questions at once, sends the archive to a temporary folder and records what
 * was asked, proposed and offered. Those records let a test prove that nothing was shared as well
 * as that something was. Documents and period both follow the real current date.
 */
#include "app/modules/relatorios/submodules/exportar_xml/pages/exportar_xml_page.h"

#include <gtest/gtest.h>

#include <QProcess>

#include "app/modules/relatorios/testdata/relatorio_database_test.h"
#include "app/shared/components/date_time/date_time_form_field_widget.h"
#include "app/shared/components/date_time/periodo_widget.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/plugins/share_plugin.h"
#include "testing/temp_folder.h"

namespace exportar_xml_page_test {

// An authorised NFC-e as the stand-in answers one: the sent batch and the answer with its
// protocol; only what the archive cuts out.
constexpr char kEnviado[] =
    "<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><idLote>1</idLote><indSinc>1</indSinc>"
    "<NFe><infNFe Id=\"NFe1\" versao=\"4.00\"/></NFe></enviNFe>";
// A document needs both texts, sent and returned; with either one empty the service reports it as
// a failure instead of archiving it.
constexpr char kRetornado[] =
    "<retEnviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><cStat>104</cStat>"
    "<protNFe versao=\"4.00\"><infProt><cStat>100</cStat><nProt>135000000000001</nProt></infProt></protNFe></retEnviNFe>";

class ExportarXmlPageTest : public relatorio_database_test::RelatorioTelaTest {
protected:
    // The coroutine lambdas keep their captures in the lambda object, not in the coroutine's
    // frame, so they must stay stored in ambiente for as long as an export runs.
    void SetUp() override {
        RelatorioTelaTest::SetUp();
        ambiente.hasScreen = [] { return true; };
        ambiente.askMode = [this]() -> QCoro::Task<std::optional<EnumSharingMode>> {
            // Counts how often the share flow was entered; zero means that the export stopped
            // before it.
            ++perguntas;
            co_return EnumSharingMode::SO;
        };
        ambiente.askSavePath = [this](const QString&, const QString& proposto) -> QCoro::Task<QString> {
            // Records the proposed name but answers with the fixed path, so the two can be checked
            // apart.
            propostos << proposto;
            co_return destino;
        };
        ambiente.showOpenFile = [this](const QString& caminho) { oferecidos << caminho; };
    }

    ExportarXmlPage* abrirPagina() {
        auto* page = new ExportarXmlPage(controller);
        abrir(page, QStringLiteral("/relatorios/exportar_xml"));
        return page;
    }

    static void exportar() { ScreenTest::click(ScreenTest::find(QStringLiteral("BtnExportar"))); }

    // This month's first day to today.
    static void esteMes(ExportarXmlPage* page) {
        // On the first of a month both ends of the period are the same day, which still covers it
        // whole, since the service reads from 00:00 to 23:59:59.999.
        const QDate hoje = QDate::currentDate();
        page->periodo()->campoInicial()->updateDate(QDate(hoje.year(), hoje.month(), 1));
        page->periodo()->campoFinal()->updateDate(hoje);
    }

    // Today at the given hour, which keeps the document inside the period that esteMes() sets.
    static QString hoje(int hora) { return BaseDtoTime::toIso(QDateTime(QDate::currentDate(), QTime(hora, 0))); }

    TempFolder pasta;
    // Built from pasta, so it has to be declared after it.
    const QString destino = pasta.file(QStringLiteral("contador.zip"));
    ShareEnvironment ambiente;
    int perguntas = 0;
    QStringList propostos, oferecidos;
    // Receives the address of ambiente, which is declared earlier and therefore destroyed later
    // than the controller.
    std::shared_ptr<ExportarXmlController> controller = std::make_shared<ExportarXmlController>(
        std::make_shared<ExportarXmlService>(std::make_shared<NotaFiscalRepositoryLocal>(),
                                             std::make_shared<NotaFiscalInutilizacaoRepositoryLocal>()),
        &ambiente);
};

// Without dates the fields ask for them and nothing is made; with this month the operator
// reads the document that could not go in under "Atenção", goes on, and the archive is saved
// where chosen and offered to be opened.
TEST_P(ExportarXmlPageTest, ThisMonthsArchiveIsSavedAfterTheOperatorReadsWhatCouldNotGoIn) {
    const QString chave = QStringLiteral("35260312345678000195650010000000011000000010");
    notaFiscal("a", {.numero = 1, .emissao = hoje(8), .xmlEnviado = kEnviado, .xmlRetornado = kRetornado, .chave = chave});
    // Stored without its XML, so it cannot be archived and becomes the line shown under "Atenção".
    notaFiscal("d", {.situacao = EnumSituacaoNotaFiscal::denegada, .numero = 2, .emissao = hoje(9)});
    ExportarXmlPage* page = abrirPagina();
    // The dates are still empty, so validation stops this click before the controller is reached.
    exportar();
    EXPECT_EQ(page->periodo()->campoInicial()->shownError(), QStringLiteral("Campo obrigatório"));
    EXPECT_EQ(perguntas, 0);
    esteMes(page);
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(nome("exportar_xml"));
    exportar();
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ConfirmDialog")) != nullptr; }));
    ScreenTest::saveScreenshot(nome("exportar_xml_atencao"));
    EXPECT_EQ(perguntas, 0) << "nothing is offered before the operator decides";
    ScreenTest::click(ScreenTest::find(QStringLiteral("btn confirmar")));
    // The offer to open the file comes after the save, so once it is recorded the proposed name
    // and the zip are there to check.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return !oferecidos.isEmpty(); }));
    EXPECT_EQ(oferecidos, QStringList{destino});
    const QDate d = QDate::currentDate();
    // Run on 15 March 2026, this expects Documentos_fiscais_de_01-03-2026_a_15-03-2026.zip.
    EXPECT_EQ(propostos, QStringList{QStringLiteral("Documentos_fiscais_de_%1_a_%2.zip")
                                         .arg(QDate(d.year(), d.month(), 1).toString(QStringLiteral("dd-MM-yyyy")),
                                              d.toString(QStringLiteral("dd-MM-yyyy")))});
    QProcess unzip;
    // Lists the entry names one per line, in archive order; the unzip program must be installed
    // where the test runs.
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), destino});
    ASSERT_TRUE(unzip.waitForFinished());
    // The folder's own entry precedes its file. The denied document leaves no trace, because a
    // folder without files is not written.
    EXPECT_EQ(QString::fromUtf8(unzip.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
              (QStringList{"DocumentosAutorizados/NFCe/", "DocumentosAutorizados/NFCe/" + chave + ".xml"}));
}

// Declining "Atenção" offers nothing; an empty period says so in the error dialog.
TEST_P(ExportarXmlPageTest, DecliningTheFailuresOffersNothingAndAnEmptyPeriodSaysSo) {
    ExportarXmlPage* page = abrirPagina();
    esteMes(page);
    exportar();
    // No document is stored yet, so the service throws and the page shows the error instead of
    // sharing an empty archive.
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ErrorDialog")) != nullptr; }));
    Navigator::instance().popRoute();
    // The dialog must be gone before the next export starts, so that the two rounds do not mix.
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ErrorDialog")) == nullptr; }));
    // A denied document without XML makes the period no longer empty, so the same click now leads
    // to the question instead of the error.
    notaFiscal("d", {.situacao = EnumSituacaoNotaFiscal::denegada, .numero = 2, .emissao = hoje(9)});
    exportar();
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ConfirmDialog")) != nullptr; }));
    // Closing the dialog without pressing its button counts as declining.
    Navigator::instance().popRoute();
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ConfirmDialog")) == nullptr; }));
    // Gives the resumed export time to finish; checked earlier, the empty records would prove
    // nothing.
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(perguntas, 0);
    EXPECT_TRUE(oferecidos.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Tamanhos, ExportarXmlPageTest,
                         ::testing::Values(ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)));

}  // namespace exportar_xml_page_test
