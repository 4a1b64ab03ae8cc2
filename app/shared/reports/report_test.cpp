/*
 * Exercises reports mostly through the files they write: a fixture builds a three-column sales
 * report under a manual clock, and the tests compare the CSV bytes, the text extracted from the
 * PDF or the rendered page. The export tests replace the share dialogs with Operador, whose fields
 * are the answers given and whose lists record what the export did. The last tests run exports
 * through a ReportStore, checking its busy flag, a screen closed midway and the threads that do
 * the work.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QThreadPool>
#include <QWidget>
#include <atomic>
#include <memory>

#include "app/shared/extensions/async_result.h"
#include "app/shared/plugins/share_plugin.h"
#include "app/shared/reports/report.h"
#include "app/shared/reports/stores/report_store.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/worker_pool.h"
#include "testing/flow_testing.h"
#include "testing/pdf_command_line_tools.h"
#include "testing/temp_folder.h"

namespace report_test {

// The fields are filled by position in the tests, so their order matters.
struct Venda {
    QString cliente;
    double quantidade;
    double total;
};

class ReportTest : public WorkingFolderTest {
protected:
    // Names made under this clock carry 20261214221503, and the PDF prints 14/12/2026 22:15 as its
    // time.
    ManualClock clock{QDateTime(QDate(2026, 12, 14), QTime(22, 15, 3))};

    // One column for each kind of totals cell: Cliente leaves it empty, Qtd. holds the fixed text
    // "Itens" and Total holds a sum. The flexes 3, 1 and 2 add up to 6, so Cliente takes half the
    // table's width.
    static QList<ReportColumn> colunas() {
        return {ReportColumn{.title = QStringLiteral("Cliente"), .flex = 3},
                ReportColumn{.title = QStringLiteral("Qtd."),
                             .flex = 1,
                             .alignment = ReportAlignment::center,
                             .customTotalizador = QStringLiteral("Itens"),
                             .typeFormat = TypeFormat::formatted},
                ReportColumn{.title = QStringLiteral("Total"),
                             .flex = 2,
                             .alignment = ReportAlignment::centerRight,
                             .totalizar = true,
                             .typeFormat = TypeFormat::moneyWithoutSymbol}};
    }

    // The default sales cover the awkward cases: a comma in a name, quotes in a name, a fractional
    // quantity and a negative amount.
    static Report<Venda> vendas(QList<Venda> data = {{QStringLiteral("Silva, João"), 2, 1234.5},
                                                      {QStringLiteral("Ana \"Aninha\""), 1.5, -1},
                                                      {QStringLiteral("Bia"), 3, 10}}) {
        Report<Venda> r;
        r.title = QStringLiteral("Vendas");
        r.companyName = QStringLiteral("Pão Quente");
        r.filters = {{QStringLiteral("Período: "), QStringLiteral("01/12/2026 00:00 até 14/12/2026 23:59")},
                     {QStringLiteral("Cliente: "), QStringLiteral("Todos")}};
        r.columns = colunas();
        r.rowMapper = [](const Venda& v) { return QVariantList{v.cliente, v.quantidade, v.total}; };
        r.data = std::move(data);
        return r;
    }

    // The CSV of the default sales.
    static QStringList linhasCsv() {
        // A cell is quoted when it holds a comma or a quote, and an inner quote is doubled. The
        // sum is 1234.50 - 1.00 + 10.00 = 1243.50. The Qtd. cell of the totals row is empty here,
        // because "Itens" is printed by the PDF and not by the CSV. A negative amount has a
        // no-break space after its sign.
        return {"Cliente,Qtd.,Total", "\"Silva, João\",2,\"1.234,50\"",
                "\"Ana \"\"Aninha\"\"\",\"1,5\",\"-\u00A01,00\"", "Bia,3,\"10,00\"", ",,\"1.243,50\""};
    }

    // Gives the text of the AppException thrown by `run`, or an empty string when it returns
    // normally. An exception of another type is not caught, so it fails the test.
    static QString falha(const std::function<void()>& run) {
        try {
            run();
        } catch (const AppException& e) {
            return e.text();
        }
        return QString();
    }

    // Sorted by name, so a test can compare the whole list and not just its size.
    QStringList arquivosTemporarios() const {
        return QDir(folder().path() + "/temp").entryList(QDir::Files, QDir::Name);
    }
};

TEST_F(ReportTest, ACellTextFollowsItsColumnsFormat) {
    struct Caso {
        TypeFormat formato;
        QVariant valor;
        const char* texto;
    };
    // The text format keeps a decimal point, as in "2.5", while the number formats use a decimal
    // comma and dots for thousands. `formatted` drops needless zeros and rounds to three places,
    // so 1234.5678 becomes "1.234,568". An invalid value is written as an empty text.
    const Caso casos[] = {{TypeFormat::text, QStringLiteral("Silva, João"), "Silva, João"},
                          {TypeFormat::text, 2.5, "2.5"},
                          {TypeFormat::text, 3, "3"},
                          {TypeFormat::text, QVariant(), ""},
                          {TypeFormat::formatted, 2.0, "2"},
                          {TypeFormat::formatted, 1234.5678, "1.234,568"},
                          {TypeFormat::moneyWithoutSymbol, 1234.5, "1.234,50"},
                          {TypeFormat::moneyWithoutSymbol, 0.0, "0,00"},
                          {TypeFormat::money, 1234.5, "R$\u00A01.234,50"}};
    for (const Caso& c : casos)
        EXPECT_EQ(TypeFormatExtension::getFormattedValue(c.formato, c.valor), QString::fromUtf8(c.texto))
            << c.texto;
    // The number formats take numbers only: a text is refused even when it reads as an amount.
    for (TypeFormat numero : {TypeFormat::money, TypeFormat::moneyWithoutSymbol, TypeFormat::formatted})
        EXPECT_FALSE(falha([&] { TypeFormatExtension::getFormattedValue(numero, QStringLiteral("10,00")); }).isEmpty());

    // The conversion doubles 2.5 into the double 5, which the text format writes as "5.0"; the int
    // 3 above is written without decimals.
    ReportColumn dobro{.title = "x", .getRowValue = [](const QVariant& v) { return QVariant(v.toDouble() * 2); }};
    EXPECT_EQ(dobro.texto(2.5), "5.0");
    // A conversion that yields nothing must not blank the cell, so the raw text is written.
    ReportColumn nada{.title = "x", .getRowValue = [](const QVariant&) { return QVariant(); }};
    EXPECT_EQ(nada.texto(QStringLiteral("bruto")), "bruto");
}

TEST_F(ReportTest, TheCsvQuotesOnlyWhatNeedsItAndEndsWithTheTotals) {
    const QString caminho = vendas().csvReport().generate();
    EXPECT_EQ(QFileInfo(caminho).fileName(), "vendas20261214221503.csv");
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QByteArray bytes = arquivo.readAll();
    // The file has no byte order mark and no line break after its last row, so the split below
    // yields exactly the expected lines with no empty one at the end.
    EXPECT_FALSE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_FALSE(bytes.endsWith("\r\n"));
    EXPECT_EQ(QString::fromUtf8(bytes).split(QStringLiteral("\r\n")), linhasCsv());
}

TEST_F(ReportTest, TheCsvOfNoRecordsHasTheHeaderAndZeroTotalsAndNoTotalsWithoutATotalledColumn) {
    // Without records the CSV still closes with a totals row, its sum being zero.
    EXPECT_EQ(QString::fromUtf8(vendas({}).csvReport().texto()), "Cliente,Qtd.,Total\r\n,,\"0,00\"");
    Report<Venda> semTotal = vendas();
    semTotal.columns[2].totalizar = false;
    // Three line breaks join the header and the three sales. A fourth would mean a totals row,
    // which the fixed text of Qtd. alone must not bring about.
    EXPECT_EQ(QString::fromUtf8(semTotal.csvReport().texto()).count(QStringLiteral("\r\n")), 3);
}

// A text a spreadsheet would run as a formula (a customer named "=HYPERLINK(...)") is written with
// a leading apostrophe; amounts and other numbers keep their sign.
TEST_F(ReportTest, TheCsvKeepsTextsThatLookLikeFormulasTextsAndNumbersAsTheyAre) {
    struct Caso {
        QVariant cliente;
        QString celula;
    };
    // A text starting with =, +, -, @, a tab or a carriage return gets the apostrophe; "Ana = Bia"
    // has its sign inside and stays as it is. The apostrophe goes in before the quoting, so it
    // ends up inside the quotes. A carriage return forces quotes and a tab does not. The last two
    // values are numbers, not texts, and keep their minus sign.
    const Caso casos[] = {
        {QStringLiteral("=HYPERLINK(\"http://x\";\"y\")"), "\"'=HYPERLINK(\"\"http://x\"\";\"\"y\"\")\""},
        {QStringLiteral("+55 11"), "'+55 11"},
        {QStringLiteral("-2+3"), "'-2+3"},
        {QStringLiteral("@SUM(A1)"), "'@SUM(A1)"},
        {QStringLiteral("\tcmd"), "'\tcmd"},
        {QStringLiteral("\rcmd"), "\"'\rcmd\""},
        {QStringLiteral("Ana = Bia"), "Ana = Bia"},
        {QVariant(-3), "-3"},
        {QVariant(-2.5), "-2.5"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.celula.toStdString());
        CsvReport csv{.title = QStringLiteral("Vendas"), .columns = colunas(), .rows = {{caso.cliente, 2, -10.5}}};
        const QStringList linhas = QString::fromUtf8(csv.texto()).split(QStringLiteral("\r\n"));
        // Stops here if the data row is absent, since the next line indexes it.
        ASSERT_GE(linhas.size(), 2);
        // The amount also begins with a minus sign once formatted, yet it gets no apostrophe
        // because its raw value is a number; its quotes come from the decimal comma.
        EXPECT_EQ(linhas[1], caso.celula + QStringLiteral(",2,\"-\u00A010,50\""));
    }
}

TEST_F(ReportTest, ANonNumberInATotalledColumnWritesNoFile) {
    Report<Venda> r = vendas();
    // The third value falls in the Total column, whose values are summed, so a text there must
    // stop both formats.
    r.rowMapper = [](const Venda& v) { return QVariantList{v.cliente, v.quantidade, QStringLiteral("dez")}; };
    EXPECT_FALSE(falha([&] { r.csvReport().generate(); }).isEmpty());
    EXPECT_FALSE(falha([&] { r.pdfReport().generate(); }).isEmpty());
    // Checked after both attempts: a file created before the values were validated would still be
    // in the folder.
    EXPECT_TRUE(arquivosTemporarios().isEmpty());
}

// A record the report leaves out of its totals is still a row of the table, its value shown,
// in both files.
TEST_F(ReportTest, ARecordLeftOutOfTheTotalsIsListedWithItsValueAndNotSummed) {
    Report<Venda> r = vendas();
    // Leaves out the 1234.50 sale, so the sum becomes -1 + 10 = 9.00.
    r.foraDosTotais = [](const Venda& v) { return v.cliente == QStringLiteral("Silva, João"); };
    const QStringList csv = QString::fromUtf8(r.csvReport().texto()).split(QStringLiteral("\r\n"));
    // The header, all three sales and the totals: the sale left out still takes its line.
    ASSERT_EQ(csv.size(), 5);
    EXPECT_EQ(csv[1], "\"Silva, João\",2,\"1.234,50\"");
    EXPECT_EQ(csv.last(), ",,\"9,00\"");
    const QString pdf = pdfTexto(r.pdfReport().generate(), true);
    EXPECT_TRUE(pdf.contains("1.234,50")) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains("9,00")) << pdf.toStdString();
    // 1.243,50 is the sum with the left-out sale counted in, so it must not be printed.
    EXPECT_FALSE(pdf.contains("1.243,50")) << pdf.toStdString();
}

TEST_F(ReportTest, ThePdfIsAnA4WithTheHeaderFiltersRowsAndTotals) {
    const QString caminho = vendas().pdfReport().generate();
    EXPECT_EQ(QFileInfo(caminho).fileName(), "vendas20261214221503.pdf");
    const PdfInfo info = pdfInfo(caminho);
    ASSERT_EQ(info.paginas, 1) << info.saida.toStdString();
    // 595.28 by 841.89 points is an upright A4 sheet, the orientation used when none is set.
    EXPECT_NEAR(info.tamanhos[0].width(), 595.28, 0.5);  // the writer rounds the sheet to whole points
    EXPECT_NEAR(info.tamanhos[0].height(), 841.89, 0.5);
    const QString texto = pdfTexto(caminho, true);
    for (const char* esperado :
         {"Pão Quente", "Vendas", "Data de impressão: 14/12/2026 22:15",
          "Período: 01/12/2026 00:00 até 14/12/2026 23:59", "Cliente: Todos", "Silva, João", "1.234,50", "1,5",
          "Itens", "1.243,50"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // The header band comes first, then the filters, then the table.
    EXPECT_LT(texto.indexOf("Data de impressão"), texto.indexOf("Período"));
    EXPECT_LT(texto.indexOf("Período"), texto.indexOf("Cliente  "));
}

// Rows are shaded from the first one, every other row: a strip down the first column meets one
// grey row for two records and two for three.
TEST_F(ReportTest, ThePdfShadesTheFirstRowAndEveryOtherAfterIt) {
    for (int registros : {1, 2, 3}) {
        QList<Venda> data;
        // The name is empty so that no letters cross the strip of pixels read below, where they
        // would split a grey row in two.
        for (int i = 0; i < registros; ++i) data << Venda{QString(), 1, 1};
        Report<Venda> r = vendas(data);
        // Filter lines would push the table further down the page.
        r.filters.clear();
        const QString caminho = r.pdfReport().generate();
        const QImage pagina = pdfPagina(caminho, 1, 72);
        ASSERT_FALSE(pagina.isNull());
        int faixas = 0;
        bool naFaixa = false;
        for (int y = 120; y < 300; ++y) {
            const int cinza = qGray(pagina.pixel(60, y));
            // Only light grey counts as a shaded row; white paper and dark borders or letters fall
            // outside the range.
            const bool sombreado = cinza > 210 && cinza < 235;
            // Counts the step from unshaded to shaded, so a row many pixels tall adds one.
            if (sombreado && !naFaixa) ++faixas;
            naFaixa = sombreado;
        }
        // Rounds half the records up: 1 gives 1, 2 gives 1 and 3 gives 2.
        EXPECT_EQ(faixas, (registros + 1) / 2) << registros;
    }
}

TEST_F(ReportTest, APdfWithoutRecordsHasTheHeaderRowOnlyAndWithoutFiltersNoFilterLines) {
    Report<Venda> r = vendas({});
    r.filters.clear();
    const QString texto = pdfTexto(r.pdfReport().generate(), true);
    EXPECT_TRUE(texto.contains("Cliente")) << texto.toStdString();
    // Unlike the CSV, a PDF without records has no totals row, so neither the fixed text nor a
    // zero sum appears.
    EXPECT_FALSE(texto.contains("Itens")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("0,00")) << texto.toStdString();
    EXPECT_FALSE(texto.contains("Período")) << texto.toStdString();
}

TEST_F(ReportTest, ALongPdfNumbersEveryPageAndPrintsTheHeaderOnce) {
    QList<Venda> data;
    // Each sale is worth 1, so the total is 150,00 and the last row is "cliente 149".
    for (int i = 0; i < 150; ++i) data << Venda{QStringLiteral("cliente %1").arg(i), 1, 1};
    Report<Venda> r = vendas(data);
    r.footnote = QStringLiteral("* Nota um.\n* Nota dois.");
    const QString caminho = r.pdfReport().generate();
    const PdfInfo info = pdfInfo(caminho);
    ASSERT_GT(info.paginas, 1);
    for (int p = 1; p <= info.paginas; ++p) {
        // Trimming drops the blank lines at the end, which leaves the page number as the last line
        // of the page's text.
        const QStringList linhas = pdfTexto(caminho, true, p).trimmed().split(u'\n');
        EXPECT_EQ(linhas.last().trimmed(), QString::number(p)) << p;
    }
    // Counted over the whole document: the header band and the table's header row are not repeated
    // on later pages.
    EXPECT_EQ(pdfTexto(caminho, true).count("Data de impressão"), 1);
    EXPECT_EQ(pdfTexto(caminho, true).count("Qtd."), 1);
    const QString ultima = pdfTexto(caminho, true, info.paginas);
    EXPECT_TRUE(ultima.contains("cliente 149"));
    EXPECT_TRUE(ultima.contains("150,00"));
    // The footnote comes after the totals row, and its second line is there too, so the line break
    // in it is kept.
    EXPECT_LT(ultima.indexOf("150,00"), ultima.indexOf("* Nota dois."));
}

TEST_F(ReportTest, AGroupedLandscapePdfHasEachGroupsTotalsAndTheGrandTotals) {
    // Takes the title and columns from the sales report, then replaces its flat rows with groups.
    PdfReport pdf = vendas().pdfReport();
    pdf.rows.clear();
    // The "Cliente: " filter would otherwise add to the count of column headers at the end.
    pdf.filters.clear();
    pdf.orientation = ReportOrientation::landscape;
    // Each header is a label with no value. The groups total 100 + 20 = 120 and 3, and the grand
    // total is 123.
    pdf.groups = QList<PdfReportTableGroup>{
        {{{QStringLiteral("Grupo Norte"), {}}}, {{QStringLiteral("a"), 1.0, 100.0}, {QStringLiteral("b"), 1.0, 20.0}}},
        {{{QStringLiteral("Grupo Sul"), {}}}, {{QStringLiteral("c"), 1.0, 3.0}}}};
    const QString caminho = pdf.generate();
    const PdfInfo info = pdfInfo(caminho);
    // On its side, the sheet is as wide as an upright A4 is tall.
    EXPECT_NEAR(info.tamanhos[0].width(), 841.89, 0.5);
    const QString texto = pdfTexto(caminho, true);
    const qsizetype norte = texto.indexOf("Grupo Norte"), sul = texto.indexOf("Grupo Sul"),
                    totais = texto.indexOf("TOTAIS");
    ASSERT_TRUE(norte >= 0 && sul > norte && totais > sul) << texto.toStdString();
    // The first group's total must sit between the two group headers, not be gathered at the end.
    EXPECT_GT(texto.indexOf("120,00"), norte);
    EXPECT_LT(texto.indexOf("120,00"), sul);
    EXPECT_GT(texto.indexOf("3,00"), sul);
    EXPECT_GT(texto.indexOf("123,00"), totais);
    // The two group tables and the closing one print the column header once each.
    EXPECT_EQ(texto.count("Cliente"), 3);
}

TEST_F(ReportTest, FileNamesTakeTheTitleInLowerCaseAndTheHourOfTheDay) {
    Report<Venda> r = vendas();
    r.title = QStringLiteral("Contas a receber");
    const QString noite = QFileInfo(r.pdfReport().generate()).fileName();
    EXPECT_EQ(noite, "contas_a_receber20261214221503.pdf");
    // Takes over from the fixture's clock for the rest of the test. The hours 22 and 10 are chosen
    // because a twelve-hour pattern would write both as 10 and give the two files one name.
    ManualClock manha{QDateTime(QDate(2026, 12, 14), QTime(10, 15, 3))};
    EXPECT_EQ(QFileInfo(r.pdfReport().generate()).fileName(), "contas_a_receber20261214101503.pdf");
    EXPECT_EQ(QFileInfo(r.pdfReport().generate()).fileName(), "contas_a_receber20261214101503.pdf");
    // Three files were written under two names: the second morning export replaced the first.
    EXPECT_EQ(arquivosTemporarios().size(), 2);
}

// The operator's answers to the share dialogs, and what the export did with them.
struct Operador {
    // An empty mode stands for a dismissed question.
    std::optional<EnumSharingMode> mode = EnumSharingMode::SO;
    // What the upload returns; unset, it is an upload that gave no link.
    std::optional<QString> link;
    bool leitorPdf = true;
    QString destino;
    QStringList enviados, links, abertos, oferecidos;

    // The callbacks keep a pointer to this object, so it must outlive the environment and stay
    // where it is. They read the fields when called, which lets a test change an answer between
    // two exports without building a new environment.
    ShareEnvironment environment() {
        ShareEnvironment e;
        e.hasScreen = [] { return true; };
        e.askMode = [this]() -> QCoro::Task<std::optional<EnumSharingMode>> { co_return mode; };
        e.upload = [this](const QStringList& files, const QString& title, EnumSharingMode) {
            enviados << files.join(u'|') + u'|' + title;
            return link;
        };
        e.showDownloadLink = [this](const QString& l, const QString& title) { links << l + u'|' + title; };
        e.askSavePath = [this](const QString&, const QString&) -> QCoro::Task<QString> { co_return QString(destino); };
        e.showOpenFile = [this](const QString& path) { oferecidos << path; };
        e.openFile = [this](const QString& path) {
            abertos << path;
            return leitorPdf;
        };
        return e;
    }
};

TEST_F(ReportTest, ThePdfExportOpensTheFileOrSendsItToTheCloud) {
    Operador operador;
    ShareEnvironment ambiente = operador.environment();
    Report<Venda> r = vendas();
    r.environment = &ambiente;
    // Runs a whole export and gives its error text, empty on success, so the cases below differ
    // only in the operator's answers.
    const auto exportar = [&] { return falha([&] { ScreenTest::await(r.exportarParaPdf()); }); };

    EXPECT_EQ(exportar(), "");
    ASSERT_EQ(operador.abertos.size(), 1);
    EXPECT_TRUE(operador.abertos[0].endsWith("/temp/vendas20261214221503.pdf"));
    const QString texto = pdfTexto(operador.abertos[0], true);
    for (const char* esperado : {"Pão Quente", "Cliente: Todos", "Silva, João", "1.234,50", "Bia", "1.243,50"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();

    // The file is written as before, but a reader that cannot open it turns the export into an
    // error.
    operador.leitorPdf = false;
    EXPECT_EQ(exportar(), "Nenhum aplicativo leitor de pdf instalado no aparelho.");

    operador.mode = EnumSharingMode::AWS;
    // No link has been set yet, so the upload runs and the export fails with this message.
    EXPECT_EQ(exportar(), "Não foi possível gerar o link de download.");
    operador.link = QStringLiteral("https://arquivos.test/vendas.pdf");
    EXPECT_EQ(exportar(), "");
    EXPECT_EQ(operador.links, QStringList{"https://arquivos.test/vendas.pdf|Vendas"});
    EXPECT_TRUE(operador.enviados.last().endsWith(".pdf|Vendas"));

    // Dismissed: the file stays written and nothing fails.
    operador.mode.reset();
    // The clock stands still, so each export writes this same path. Removing the file first proves
    // that the dismissed export wrote it again.
    QFile::remove(operador.abertos[0]);
    EXPECT_EQ(exportar(), "");
    EXPECT_EQ(arquivosTemporarios(), QStringList{"vendas20261214221503.pdf"});
}

TEST_F(ReportTest, TheCsvExportCopiesTheFileWhereTheOperatorChoseAndOffersToOpenIt) {
    Operador operador;
    operador.destino = folder().file("escolhido.csv");
    ShareEnvironment ambiente = operador.environment();
    Report<Venda> r = vendas();
    r.environment = &ambiente;
    // Report ignores the screen element it is given, so null is enough here.
    EXPECT_EQ(falha([&] { ScreenTest::await(r.exportarParaCsv(nullptr)); }), "");
    EXPECT_EQ(operador.oferecidos, QStringList{operador.destino});
    QFile copia(operador.destino);
    ASSERT_TRUE(copia.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(copia.readAll()).split(QStringLiteral("\r\n")), linhasCsv());

    // An empty destination is a cancelled save dialog: the export ends without an error and no
    // file is offered.
    operador.destino.clear();
    operador.oferecidos.clear();
    EXPECT_EQ(falha([&] { ScreenTest::await(r.exportarParaCsv(nullptr)); }), "");
    EXPECT_TRUE(operador.oferecidos.isEmpty());

    // This mode also goes to the cloud, where the unset link makes the export fail.
    operador.mode = EnumSharingMode::AWS_SEM_COMPACTAR;
    EXPECT_EQ(falha([&] { ScreenTest::await(r.exportarParaCsv(nullptr)); }), "Não foi possível gerar o link de download.");
}

// A store whose report comes from `gerar`, called once `lidas` has been given, which lets a test
// hold an export at the reading of its rows. Its busy flag is noted at each change.
class Relatorios : public ReportStore {
public:
    std::function<std::unique_ptr<IReport>()> gerar;
    QList<bool> vistos;
    Relatorios() {
        connect(this, &ObservableStore::changed, this, [this] { vistos << loadingReport(); });
    }
    // Given by the test when the report's rows have been read; already given unless it says.
    AsyncResult<bool> lidas = AsyncResult<bool>::given(true);
    QCoro::Task<std::unique_ptr<IReport>> gerarReport() override {
        co_await lidas;
        co_return gerar();
    }
};

TEST_F(ReportTest, TheStoreIsBusyWhileAnExportRunsAndNotAfterAFailure) {
    Operador operador;
    // The share question is dismissed, so the export ends once the file is written.
    operador.mode.reset();
    ShareEnvironment ambiente = operador.environment();
    Relatorios store;
    store.gerar = [&] {
        auto r = std::make_unique<Report<Venda>>(vendas());
        r->environment = &ambiente;
        return r;
    };
    EXPECT_EQ(falha([&] { ScreenTest::await(store.exportarParaPdf()); }), "");
    // Exactly two changes: busy when the export starts and idle when it ends.
    EXPECT_EQ(store.vistos, (QList<bool>{true, false}));

    // Fails before there is a report at all, so the store has to clear its flag on the error path
    // too.
    store.gerar = []() -> std::unique_ptr<IReport> {
        throw AppException(QStringLiteral("Não foi possível carregar os dados da empresa."));
    };
    EXPECT_EQ(falha([&] { ScreenTest::await(store.exportarParaCsv(nullptr)); }),
              "Não foi possível carregar os dados da empresa.");
    EXPECT_FALSE(store.loadingReport());
    // The store is the same one, so the failed export adds a second busy and idle pair to the
    // first.
    EXPECT_EQ(store.vistos, (QList<bool>{true, false, true, false}));
}

// A report that keeps the screen element its CSV export was given.
struct OrigemGuardada : IReport {
    // Refers to a variable of the test, so what was received can still be read after the report is
    // gone.
    QWidget*& origem;
    explicit OrigemGuardada(QWidget*& destino) : origem(destino) {}
    QCoro::Task<> exportarParaPdf() override { co_return; }
    QCoro::Task<> exportarParaCsv(QWidget* recebida) override {
        origem = recebida;
        co_return;
    }
};

// The screen may close while the rows are read on a worker: the report must not be handed the
// freed screen to open its dialogs over.
TEST_F(ReportTest, ACsvExportWhoseScreenClosedWhileItsRowsWereReadGetsNoScreen) {
    QWidget* origem = nullptr;
    Relatorios store;
    // Replaces the answer given by default with a pending one, so the export stops inside
    // gerarReport.
    store.lidas = AsyncResult<bool>();
    store.gerar = [&] { return std::make_unique<OrigemGuardada>(origem); };
    auto tela = std::make_unique<QWidget>();
    // A QCoro task starts running when called, so by the next line the export is waiting for its
    // rows with the screen already passed in.
    QCoro::Task<> exportacao = store.exportarParaCsv(tela.get());
    // The screen is destroyed during the wait, and only then does the answer let the export go on.
    tela.reset();
    store.lidas.give(true);
    EXPECT_EQ(falha([&] { ScreenTest::await(std::move(exportacao)); }), "");
    EXPECT_EQ(origem, nullptr);
}

// A sale that tells which thread freed it.
struct VendaMarcada {
    // Shared with the test and atomic, because the record may be freed on a worker while the test
    // holds the other reference.
    std::shared_ptr<std::atomic<QThread*>> liberadaEm;
    // Declaring a destructor leaves the type without a move constructor, so moving a record copies
    // it and each copy reports its own end. The last one freed decides what the test reads.
    ~VendaMarcada() {
        if (liberadaEm) liberadaEm->store(QThread::currentThread());
    }
};

// A year of sales takes seconds to turn into rows and a tenth of a second to free: neither may
// hold the window, whichever file the operator asked for.
TEST_F(ReportTest, AnExportMakesItsRowsAndFreesItsRecordsOffTheInterfaceThread) {
    Operador operador;
    operador.mode.reset();
    ShareEnvironment ambiente = operador.environment();
    struct Exportacao {
        const char* arquivo;
        std::function<QCoro::Task<>(ReportStore&)> exportar;
    };
    const Exportacao exportacoes[] = {{"pdf", [](ReportStore& s) { return s.exportarParaPdf(); }},
                                      {"csv", [](ReportStore& s) { return s.exportarParaCsv(nullptr); }}};
    for (const Exportacao& e : exportacoes) {
        // New for each format, so a PDF export cannot make the CSV check pass.
        std::atomic<QThread*> mapeadaEm = nullptr;
        const auto liberadaEm = std::make_shared<std::atomic<QThread*>>(nullptr);
        Relatorios store;
        store.gerar = [&] {
            auto r = std::make_unique<Report<VendaMarcada>>();
            r->title = QStringLiteral("Vendas");
            r->columns = colunas();
            // Captures a local by reference, which holds because the export is awaited before this
            // pass of the loop ends.
            r->rowMapper = [&mapeadaEm](const VendaMarcada&) {
                mapeadaEm = QThread::currentThread();
                return QVariantList{QStringLiteral("Bia"), 3.0, 10.0};
            };
            // Made in place: a temporary's copy would tell of this thread.
            r->data.emplaceBack().liberadaEm = liberadaEm;
            r->environment = &ambiente;
            return r;
        };
        EXPECT_EQ(falha([&] { ScreenTest::await(e.exportar(store)); }), "") << e.arquivo;
        // Freeing the records may be a task of its own that is still running when the export
        // returns, so the pool is drained before the marks are read.
        workerPool()->waitForDone();
        // Null would also differ from the current thread, so the mapper must first be shown to
        // have run.
        ASSERT_NE(mapeadaEm.load(), nullptr) << e.arquivo;
        EXPECT_NE(mapeadaEm.load(), QThread::currentThread()) << e.arquivo;
        // Likewise, a record never freed would pass the comparison below.
        ASSERT_NE(liberadaEm->load(), nullptr) << e.arquivo;
        EXPECT_NE(liberadaEm->load(), QThread::currentThread()) << e.arquivo;
    }
}

}  // namespace report_test
