/*
 * Runs the report controller over documents stored in the fixture's database and checks which rows
 * it lists, their order, their total and what the PDF and CSV say. Most tests store documents,
 * await a filtering and then read the controller's state, so nothing is asserted while a read is
 * still running. The last test takes the other path: it holds the read halfway through the
 * fixture's executor, looks at the state in between, then lets it fail.
 */
#include "app/modules/relatorios/submodules/notas_fiscais/controllers/notas_fiscais_rel_controller.h"

#include <gtest/gtest.h>

#include "app/modules/relatorios/testdata/relatorio_database_test.h"
#include "testing/flow_testing.h"
#include "testing/pdf_command_line_tools.h"

namespace notas_fiscais_rel_controller_test {

using relatorio_database_test::dia;

// The controller is a member of this class, so it is built after the base fixture whose `app` and
// `consulta` it points at, and destroyed before it.
class NotasFiscaisRelControllerTest : public relatorio_database_test::RelatorioDatabaseTest {
protected:
    // Awaits the whole filtering, so the rows and flags are final on return. Called without an
    // argument it sets no period, situation or model and sorts by date, ascending.
    void filtrar(NotasFiscaisRelController::Filtros f = {}) { ScreenTest::await(controller.filtrar(std::move(f))); }

    // Keeps the listed order, so comparing with an expected list checks the sort as well as the
    // selection.
    QStringList ids() const {
        QStringList lidos;
        for (const NotaFiscalDto& n : controller.notasFiscais()) lidos << n.base->id;
        return lidos;
    }

    // March 2026, its end the last millisecond of the 31st as the period filter makes it.
    static NotasFiscaisRelController::Filtros marco() {
        // Situation and model stay unset and the sort stays at date ascending; a test changes just
        // the fields it is about.
        NotasFiscaisRelController::Filtros f;
        f.dataHoraInicial = dia(3, 1);
        f.dataHoraFinal = QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59, 999));
        return f;
    }

    // The executor comes from the fixture, which is what lets a test hold a read and make it fail.
    // The receipt settings service is null; the reports built here do without it.
    NotasFiscaisRelController controller{{std::make_shared<NotaFiscalRepositoryLocal>(), &app, nullptr, consulta.executor()}};
};

// The period holds both of its ends, to the last millisecond; deleted documents never show;
// a situation or a model narrows it, "Qualquer" (none) does not; a document whose XML was
// cleaned away is listed; no document's XML is read.
TEST_F(NotasFiscaisRelControllerTest, ThePeriodSituationAndModelNarrowTheListAndCleanedDocumentsStay) {
    using S = EnumSituacaoNotaFiscal;
    // The first four documents probe the period's edges: "inicio" is on its first instant and
    // "ultimo" on its last millisecond, while "fora" is one millisecond after the end and "antes"
    // one before the start.
    notaFiscal("inicio", {.emissao = "2026-03-01T00:00:00.000"});
    // All four XML texts are filled in, so the null checks at the end of the test would notice a
    // query that loads them.
    notaFiscal("ultimo", {.situacao = S::cancelada,
                          .emissao = "2026-03-31T23:59:59.999",
                          .xmlEnviado = "<enviNFe/>",
                          .xmlRetornado = "<retEnviNFe/>",
                          .xmlEnviadoCancelamento = "<envEvento/>",
                          .xmlRetornadoCancelamento = "<retEnvEvento/>"});
    notaFiscal("fora", {.emissao = "2026-04-01T00:00:00.000"});
    notaFiscal("antes", {.emissao = "2026-02-28T23:59:59.999"});
    notaFiscal("nfe", {.modelo = EnumModelo::NFe, .emissao = "2026-03-05T10:00:00.000"});
    notaFiscal("indefinida", {.situacao = S::indefinida, .emissao = "2026-03-06T10:00:00.000"});
    notaFiscal("lote", {.situacao = S::loteEmProcessamento, .emissao = "2026-03-07T10:00:00.000"});
    notaFiscal("limpa", {.emissao = "2026-03-08T10:00:00.000", .xmlEnviado = "<enviNFe/>"});
    notaFiscal("apagada", {.emissao = "2026-03-09T10:00:00.000"});
    // Its date is inside March, so its absence from the lists can come from the deletion alone.
    apagar("nota_fiscal", "apagada");
    // Expected ids are in issue order, which is why "ultimo", stored second, closes the first
    // case. The last case shows what the fixture stores by default: "inicio" and "limpa" name
    // neither situation nor model and are found as authorised NFC-e.
    const struct {
        std::optional<S> situacao;
        std::optional<EnumModelo> modelo;
        QStringList esperados;
    } casos[] = {
        {std::nullopt, std::nullopt, {"inicio", "nfe", "indefinida", "lote", "limpa", "ultimo"}},
        {S::indefinida, std::nullopt, {"indefinida"}},
        {S::cancelada, std::nullopt, {"ultimo"}},
        {std::nullopt, EnumModelo::NFe, {"nfe"}},
        {S::autorizada, EnumModelo::NFCe, {"inicio", "limpa"}},
    };
    for (const auto& caso : casos) {
        NotasFiscaisRelController::Filtros f = marco();
        f.situacao = caso.situacao;
        f.modelo = caso.modelo;
        filtrar(f);
        // A failure prints the situation's number, or -1 for a case without one.
        EXPECT_EQ(ids(), caso.esperados) << (caso.situacao ? EnumSituacaoNotaFiscalHelper::value(*caso.situacao) : -1);
    }
    filtrar();
    // Nine documents were stored and one deleted, which leaves eight; "fora" and "antes" now count
    // too.
    EXPECT_EQ(ids().size(), 8) << "no bound, no condition";
    for (const NotaFiscalDto& n : controller.notasFiscais()) {
        // Null, not merely empty: the texts must not have been loaded at all.
        EXPECT_TRUE(n.autorizacao.xmlEnviado.isNull() && n.autorizacao.xmlRetornado.isNull() &&
                    n.cancelamento.xmlEnviado.isNull() && n.cancelamento.xmlRetornado.isNull())
            << n.base->id.toStdString();
    }
    EXPECT_TRUE(controller.filtrado());
    EXPECT_FALSE(controller.loading());
}

// Series is compared before number, and the direction applies to both. Ascending gives 1/9, 1/10,
// 2/1, 2/3 as series/number; 9 before 10 also shows that numbers are not compared as text.
TEST_F(NotasFiscaisRelControllerTest, SortedByNumberAndSeriesDescendingTheHigherSeriesAndNumbersComeFirst) {
    // Stored in an order that matches neither expected list, so returning rows as inserted would
    // fail both checks.
    notaFiscal("s1n9", {.serie = 1, .numero = 9});
    notaFiscal("s2n3", {.serie = 2, .numero = 3});
    notaFiscal("s1n10", {.serie = 1, .numero = 10});
    notaFiscal("s2n1", {.serie = 2, .numero = 1});
    NotasFiscaisRelController::Filtros f;
    f.ordenacao = EnumNotasFiscaisOrdenacao::porNumero;
    f.ascendente = false;
    filtrar(f);
    EXPECT_EQ(ids(), (QStringList{"s2n3", "s2n1", "s1n10", "s1n9"}));
    f.ascendente = true;
    filtrar(f);
    EXPECT_EQ(ids(), (QStringList{"s1n9", "s1n10", "s2n1", "s2n3"}));
}

// The count and total take in cancelled and denied documents; the PDF writes each situation
// as its badge reads, the filter lines of the listed filtering and the total with "R$"; the
// CSV has the same rows.
TEST_F(NotasFiscaisRelControllerTest, TheTotalsTakeInEverySituationAndThePdfWritesTheBadgesFiltersAndTotal) {
    using S = EnumSituacaoNotaFiscal;
    // In cents the four values are 1010 + 2020 + 5 + 100 = 3135, hence the 31.35 expected below.
    // Leaving out the cancelled or the denied document would change it.
    notaFiscal("a", {.numero = 1520, .valor = 10.10, .emissao = "2026-03-10T09:05:00.000"});
    notaFiscal("c", {.situacao = S::cancelada, .numero = 1521, .valor = 20.20, .emissao = "2026-03-10T09:06:00.000"});
    notaFiscal("d", {.situacao = S::denegada, .modelo = EnumModelo::NFe, .serie = 3, .numero = 7, .valor = 0.05,
                     .emissao = "2026-03-10T09:07:00.000"});
    notaFiscal("l", {.situacao = S::loteEmProcessamento, .numero = 1522, .valor = 1, .emissao = "2026-03-10T09:08:00.000"});
    filtrar(marco());
    EXPECT_EQ(controller.qtdNotasFiscais(), 4);
    EXPECT_DOUBLE_EQ(controller.valorTotalNotasFiscais(), 31.35);
    const Report<NotaFiscalDto> relatorio = controller.relatorio();
    // No-break spaces become plain ones and runs of white space collapse to one space, so a table
    // row can be searched for as a single line of text.
    const QString pdf = pdfTexto(relatorio.pdfReport().generate(), true).replace(QChar(0xA0), u' ').simplified();
    for (const char* esperado :
         {"Notas fiscais", "Pão Quente", "Período: 01/03/2026 00:00 até 31/03/2026 23:59", "Emissão Modelo Situação Número Série Valor R$",
          "10/03/2026 09:05 NFC-e Autorizada 1520 1 10,10", "10/03/2026 09:06 NFC-e Cancelada 1521 1 20,20",
          "10/03/2026 09:07 NF-e Denegada 7 3 0,05", "10/03/2026 09:08 NFC-e Lote em processamento 1522 1 1,00",
          "Total: R$ 31,35"}) {
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(esperado)))
            << esperado << "\n" << pdf.toStdString();
    }
    EXPECT_FALSE(pdf.contains(QStringLiteral("Situação da venda"))) << "no situation was chosen";
    // Split at the CSV's line ends and joined with plain newlines, so that a failure prints
    // readable rows.
    const QStringList csv = QString::fromUtf8(relatorio.csvReport().texto()).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(csv.join(u'\n').contains(QStringLiteral("Cancelada"))) << csv.join(u'\n').toStdString();

    // A second filtering must replace the filter lines as well as the rows; "d" is the one
    // document that meets both conditions.
    NotasFiscaisRelController::Filtros f = marco();
    f.situacao = S::denegada;
    f.modelo = EnumModelo::NFe;
    filtrar(f);
    const QString soDenegadas = pdfTexto(controller.relatorio().pdfReport().generate(), true).simplified();
    EXPECT_TRUE(soDenegadas.contains(QStringLiteral("Situação da venda: Denegada"))) << soDenegadas.toStdString();
    EXPECT_TRUE(soDenegadas.contains(QStringLiteral("Modelo: NF-e"))) << soDenegadas.toStdString();
}

TEST_F(NotasFiscaisRelControllerTest, WithoutCompanyDataTheReportFailsAndAFailedReadKeepsTheRows) {
    notaFiscal("a", {});
    // Lists "a" while reads still succeed, so there is a row for the failed read to keep.
    filtrar();
    consulta.reter = true;
    // The task starts running when called, before anything awaits it. It is kept in a variable so
    // that its failure can be collected after the read is released.
    QCoro::Task<> filtragem = controller.filtrar({});
    // Waits until the read is really held; before that, `loading` would not show the state in the
    // middle of a query.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return consulta.retendo(); }));
    EXPECT_TRUE(controller.loading());
    // Releases the held read as a failure, which the await below receives as an AppException.
    consulta.soltar(true);
    EXPECT_THROW(ScreenTest::await(std::move(filtragem)), AppException);
    EXPECT_FALSE(controller.loading());
    EXPECT_EQ(ids(), QStringList{"a"});
    app.setDadosEmpresa(std::nullopt);
    // Caught by hand because the message is checked too; ADD_FAILURE covers the case where nothing
    // is thrown.
    try {
        controller.relatorio();
        ADD_FAILURE() << "no failure";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não foi possível carregar os dados da empresa."));
    }
}

}  // namespace notas_fiscais_rel_controller_test
