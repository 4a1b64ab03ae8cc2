/*
 * Checks the controller against a test database, from the filters to the rows, totals, PDF and
 * CSV. Each test inserts customers, receivables and receipts with the base fixture's helpers, runs
 * a filtering to its end and then reads what the controller lists or exports. The expected
 * interest depends on the settings written by juros and on the current moment being 1 March 2026.
 * Exports also need the company data that SetUp stores in the application object, and the export
 * test replaces the process-wide sharing functions while it runs.
 */
#include "app/modules/relatorios/submodules/contas_receber/controllers/contas_receber_controller.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QScopeGuard>

#include "app/app_controller.h"
#include "app/modules/relatorios/submodules/contas_receber/testdata/contas_receber_database_test.h"
#include "app/shared/components/filtros/testdata/consulta_retida.h"
#include "app/shared/utils/export_target.h"
#include "testing/flow_testing.h"
#include "testing/pdf_command_line_tools.h"
#include "testing/temp_folder.h"

namespace contas_receber_controller_test {

using contas_receber_database_test::dia;

// Members are destroyed in reverse order, so app and consulta, declared first, outlive the
// controller that is built with them.
class ContasReceberControllerTest : public contas_receber_database_test::ContasReceberDatabaseTest {
protected:
    // The base fixture is prepared first. The company is set because the exports fail without it.
    void SetUp() override {
        ContasReceberDatabaseTest::SetUp();
        DadosEmpresaDto empresa;
        empresa.nome = QStringLiteral("Pão Quente");
        app.setDadosEmpresa(empresa);
    }

    // Waits for the coroutine to finish and lets its exception reach the test. Default filters
    // list open rows by customer name, ascending.
    void filtrar(ContasReceberController::Filtros filtros = {}) { ScreenTest::await(controller.filtrar(std::move(filtros))); }

    QStringList ids() const {
        QStringList lidos;
        for (const ContaReceberLinha& l : controller.contasReceber()) lidos << l.conta.contaPagarReceber.base->id;
        return lidos;
    }

    // The reference points into the controller's list and is valid only until the next filtering.
    // A missing id throws, so a wrong listing fails the test with the id in the message.
    const ContaReceberLinha& linha(const QString& id) const {
        for (const ContaReceberLinha& l : controller.contasReceber())
            if (l.conta.contaPagarReceber.base->id == id) return l;
        throw std::runtime_error("no row " + id.toStdString());
    }

    AppController app;
    ConsultaRetida consulta;
    // The receipt settings service is null here, so the report header is built from the
    // application's company data alone.
    ContasReceberController controller{
        {std::make_shared<ContasReceberService>(std::make_shared<ContasReceberRepositoryLocal>()),
         std::make_shared<FinanceiroConfigRepositoryLocal>(), &app, nullptr, consulta.executor()}};
};

// The rows list in the order asked, each with its own receivable's customer and receipt
// however far the sort moved it.
TEST_F(ContasReceberControllerTest, RowsSortByFoldedNameByAmountOrByDueDateWithUndatedRowsFirst) {
    // Zero rates keep the amount due equal to the amount of the receivable, even for rows past
    // their due date.
    juros(0, 0, 0, 0);
    // Read in an order no sort gives.
    cliente("beto", "Beto");
    conta("beto", "beto", 30, dia(3, 1));
    cliente("alvaro", "  álvaro ");
    conta("alvaro", "alvaro", 10, dia(1, 1));
    cliente("carla", "Carla");
    conta("sem-vencimento", "carla", 20, QDateTime());
    cliente("alvaro2", "ALVARO");
    // A separate customer record whose name folds to the same text as "  álvaro ". The two rows
    // tie by name and must keep their relative order in both directions.
    conta("alvaro2", "alvaro2", 40, dia(2, 1));
    conta("sem-cliente", {}, 5, dia(4, 1));
    // Gives one row a receipt, so a receipt attached to the wrong row after sorting would show in
    // the amounts below.
    receber("beto", dia(2, 1, 10), 30);
    using O = ContasReceberOrdenacao;
    const struct {
        O ordenacao;
        bool ascendente;
        QStringList ids;
    } casos[] = {
        // Accents, letter case and surrounding blanks do not count; a missing customer is the empty name.
        {O::Cliente, true, {"sem-cliente", "alvaro", "alvaro2", "beto", "sem-vencimento"}},
        {O::Cliente, false, {"sem-vencimento", "beto", "alvaro", "alvaro2", "sem-cliente"}},
        {O::Valor, true, {"sem-cliente", "alvaro", "sem-vencimento", "beto", "alvaro2"}},
        {O::Valor, false, {"alvaro2", "beto", "sem-vencimento", "alvaro", "sem-cliente"}},
        {O::Vencimento, true, {"sem-vencimento", "alvaro", "alvaro2", "beto", "sem-cliente"}},
        // Undated rows stay first in either direction.
        {O::Vencimento, false, {"sem-vencimento", "sem-cliente", "beto", "alvaro2", "alvaro"}},
    };
    for (const auto& caso : casos) {
        // Doubling the order's value and adding the direction gives each case its own number in a
        // failure message.
        SCOPED_TRACE(int(caso.ordenacao) * 2 + caso.ascendente);
        // Asks for any situation so that the settled row is listed along with the open ones.
        filtrar({.situacao = ContasReceberSituacao::Qualquer, .ordenacao = caso.ordenacao, .ascendente = caso.ascendente});
        EXPECT_EQ(ids(), caso.ids);
        QStringList linhas;
        for (const ContaReceberLinha& l : controller.contasReceber())
            linhas << l.conta.contaPagarReceber.base->id + u':' + l.nomeCliente() + u':' +
                          QString::number(l.valorLiquidado) + u':' + QString::number(l.valorAtivo);
        // The order was checked above; sorting the texts lets one expected list serve all the
        // cases. The names appear unfolded, blanks included, because folding affects only the sort
        // keys.
        linhas.sort();
        EXPECT_EQ(linhas, (QStringList{"alvaro2:ALVARO:0:40", "alvaro:  álvaro :0:10", "beto:Beto:30:0",
                                       "sem-cliente::0:5", "sem-vencimento:Carla:0:20"}));
    }
}

// An open row owes interest and fine up to now under the settings and adds it all to "A
// receber"; a settled row shows what its receipt settled and adds only to "Liquidado".
TEST_F(ContasReceberControllerTest, OpenRowsOweInterestAndFineUpToNowAndSettledRowsWhatTheyReceived) {
    juros(0, 2, 2, 0);
    cliente("ana", "Ana");
    conta("atrasada", "ana", 100, dia(1, 15));   // 45 whole days before 1 March
    conta("em-dia", "ana", 80, dia(3, 10));
    conta("sem-vencimento", "ana", 20, QDateTime());
    conta("paga", "ana", 60, dia(1, 15));
    // Receiving 55 of 60 leaves 5, which is expected as the amount put into new instalments and
    // not as still due.
    receber("paga", dia(2, 1, 10), 55);
    filtrar({.situacao = ContasReceberSituacao::Qualquer});
    ASSERT_EQ(controller.contasReceber().size(), 4);

    const ContaReceberLinha& atrasada = linha("atrasada");
    // The 3.00 is what 2% for each 30 days gives on 100 over 45 days: 100 × 0.02 × 1.5. With the
    // 2.00 fine the row owes 105.00.
    EXPECT_DOUBLE_EQ(atrasada.jurosReais, 3.00);
    EXPECT_DOUBLE_EQ(atrasada.multaReais, 2.00);
    EXPECT_DOUBLE_EQ(atrasada.valorLiquido, 105.00);
    EXPECT_DOUBLE_EQ(atrasada.valorAtivo, 105.00);
    EXPECT_FALSE(atrasada.liquidado());
    EXPECT_DOUBLE_EQ(linha("em-dia").valorAtivo, 80);
    EXPECT_DOUBLE_EQ(linha("sem-vencimento").valorAtivo, 20);

    // The receipt's own rates (none) and its settlement date count, not the settings and now.
    const ContaReceberLinha& paga = linha("paga");
    EXPECT_TRUE(paga.liquidado());
    EXPECT_DOUBLE_EQ(paga.jurosReais, 0);
    EXPECT_DOUBLE_EQ(paga.valorAtivo, 0);
    EXPECT_DOUBLE_EQ(paga.valorLiquidado, 55);
    EXPECT_DOUBLE_EQ(paga.valorReparcelado, 5);

    // 105 overdue, 80 not yet due and 20 undated make 205; the settled row adds nothing here.
    EXPECT_DOUBLE_EQ(controller.valorTotalAtivo(), 205);
    EXPECT_DOUBLE_EQ(controller.valorTotalLiquidado(), 55);
    EXPECT_TRUE(controller.contasFiltradas());
    EXPECT_FALSE(controller.filtrando());
}

TEST_F(ContasReceberControllerTest, WithoutFinancialSettingsTheFilteringFailsAndKeepsTheRowsListedBefore) {
    cliente("ana", "Ana");
    conta("a1", "ana", 100, dia(3, 10));
    // A first filtering that succeeds leaves a row in place, so the failing one has something to
    // keep.
    filtrar();
    ASSERT_EQ(ids(), QStringList{"a1"});
    db()->execute("DELETE FROM financeiro_config");
    try {
        // Uses a start date that the first filtering lacked, so the filter line checked at the end
        // can only come from this call.
        filtrar({.dataHoraInicial = dia(1, 1), .situacao = ContasReceberSituacao::Qualquer});
        ADD_FAILURE() << "no failure";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Configurações financeiras não encontradas."));
    }
    EXPECT_EQ(ids(), QStringList{"a1"});
    // The flag must go off on failure too, or the screen would keep showing a filtering in
    // progress.
    EXPECT_FALSE(controller.filtrando());
    // The exports name the filters of the call that failed.
    EXPECT_EQ(controller.filtros().first().value, QStringLiteral("a partir de 01/01/2026 00:00"));
}

TEST_F(ContasReceberControllerTest, TheFilterLinesNameThePeriodKindTheSituationAndTheDevice) {
    // Joins label and value with a bar so that the colons and blanks inside the labels are
    // compared too.
    const auto linhas = [this](ContasReceberController::Filtros f) {
        filtrar(std::move(f));
        QStringList texto;
        for (const ReportFilter& l : controller.filtros()) texto << l.label + u'|' + l.value;
        return texto;
    };
    EXPECT_EQ(linhas({.dataHoraInicial = dia(2, 1), .tipoPeriodo = EnumTipoPeriodo::vencimento}),
              (QStringList{"Vencimento: |a partir de 01/02/2026 00:00", "Situação|Ativo"}));
    EXPECT_EQ(linhas({.dataHoraFinal = dia(2, 28, 23), .tipoPeriodo = EnumTipoPeriodo::liquidacao,
                      .situacao = ContasReceberSituacao::Liquidado}),
              (QStringList{"Liquidação: |até 28/02/2026 23:00", "Situação|Liquidado"}));
    EXPECT_EQ(linhas({.dataHoraInicial = dia(2, 1), .dataHoraFinal = dia(2, 28, 23), .situacao = ContasReceberSituacao::Qualquer}),
              (QStringList{"Emissão: |01/02/2026 00:00 até 28/02/2026 23:00", "Situação|Qualquer"}));
    // Without dates there is no period line, so the situation comes first.
    EXPECT_EQ(linhas({.dispositivo = DispositivoClienteDto(QStringLiteral("d1"), QStringLiteral("Caixa 1"))}),
              (QStringList{"Situação|Ativo", "Dispositivo: |Caixa 1"}));
    // A device without a name still gets its line, with an empty value.
    EXPECT_EQ(linhas({.dispositivo = DispositivoClienteDto(QStringLiteral("d1"))}),
              (QStringList{"Situação|Ativo", "Dispositivo: |"}));
}

// One boxed header per customer, in the order of the sorted list, each with its own table and
// totals of interest, fine, received and due; then the grand totals.
TEST_F(ContasReceberControllerTest, ThePdfGroupsTheRowsByCustomerWithTheirHeaderAndTotals) {
    juros(0, 2, 2, 0);
    cliente("ana", "Ana Souza", "11 99999-0000", "ana@example.com");
    endereco("ana", "Rua das Flores", "12", "Jardim", "01310-100", "São Paulo", "SP");
    cliente("bia", "Bia Lima");
    conta("a1", "ana", 100, dia(1, 15));
    conta("a2", "ana", 200, dia(1, 15));
    conta("a3", "ana", 300, dia(4, 15));
    // Due after 1 March, like a3 and orfa, so it owes no interest or fine.
    conta("b1", "bia", 40, dia(4, 15));
    conta("orfa", {}, 7, dia(4, 15));
    filtrar({.situacao = ContasReceberSituacao::Qualquer});

    const QString texto = pdfTexto(controller.pdfReport().generate(), true);
    // Collapsing the whitespace lets phrases match whatever spacing the page layout puts between
    // the pieces. The uncollapsed text is kept for positions and counts.
    const QString simples = texto.simplified();
    for (const char* esperado :
         {"Contas a receber", "Pão Quente", "Situação Qualquer", "Endereço: Rua das Flores, 12, Jardim, São Paulo, SP - CEP: 01310-100",
          "Telefone: 11 99999-0000", "Email: ana@example.com", "Liquidação", "Reparcelado R$", "Ativo R$", "TOTAIS"})
        EXPECT_TRUE(simples.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    // The customer without a name heads the first group, then Ana's and Bia's.
    const qsizetype ana = texto.indexOf("Ana Souza"), bia = texto.indexOf("Bia Lima"), totais = texto.indexOf("TOTAIS");
    ASSERT_TRUE(ana > 0 && bia > ana && totais > bia) << texto.toStdString();
    EXPECT_LT(texto.indexOf("7,00"), ana);
    // One address line per group, including the customer without a name and Bia, who has no
    // address.
    EXPECT_EQ(texto.count("Endereço:"), 3);
    // Bia has no phone, e-mail or address: one line of blanks after "Endereço:".
    EXPECT_EQ(texto.count("Telefone:"), 1);
    EXPECT_EQ(texto.count("Email:"), 1);
    // Ana's group: 3 + 6 interest, 2 + 4 fine, 615 due; the amounts are not summed.
    const QString grupoAna = texto.mid(ana, bia - ana).simplified();
    // The four totals are interest, fine, received and due; the last is 105 + 210 + 300.
    EXPECT_TRUE(grupoAna.contains(QStringLiteral("9,00 6,00 0,00 615,00"))) << grupoAna.toStdString();
    // 600,00 would be the sum of the three original amounts, whose column is not totalled.
    EXPECT_FALSE(grupoAna.contains(QStringLiteral("600,00"))) << grupoAna.toStdString();
    // The grand total due adds Bia's 40 and the 7 without a customer to Ana's 615.
    EXPECT_TRUE(texto.mid(totais).simplified().contains(QStringLiteral("9,00 6,00 0,00 662,00")))
        << texto.mid(totais).toStdString();
}

TEST_F(ContasReceberControllerTest, TheCsvHasTheCustomerSecondAndKeepsAFormulaAsText) {
    cliente("ana", "Ana");
    conta("a1", "ana", 100, dia(4, 15));
    // The update has no condition, so it must run before the second receivable is inserted; that
    // one keeps its document "doc-orfa".
    db()->execute("UPDATE conta_pagar_receber SET documento = '=1+1'");
    conta("orfa", {}, 7, dia(4, 16));
    // Sorting by due date puts a1, due on the 15th, before orfa, due on the 16th, which fixes the
    // lines checked below.
    filtrar({.ordenacao = ContasReceberOrdenacao::Vencimento});
    const QStringList linhas = QString::fromUtf8(controller.relatorio().csvReport().texto()).split(QStringLiteral("\r\n"));
    ASSERT_GE(linhas.size(), 3);
    EXPECT_TRUE(linhas[0].startsWith(QStringLiteral("Liquidação,Cliente,Emissão,Documento,Vencimento,Valor R$"))) << linhas[0].toStdString();
    // The leading comma is the empty settlement date of an open row. The apostrophe before =1+1
    // makes a spreadsheet take it as text.
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral(",Ana,10/01/2026,'=1+1,15/04/2026,"))) << linhas[1].toStdString();
    EXPECT_TRUE(linhas[2].startsWith(QStringLiteral(",,10/01/2026,doc-orfa,16/04/2026,"))) << linhas[2].toStdString();
}

// What the export button writes: the PDF grouped by customer, built off the user-interface
// thread, opened in the viewer; the flat CSV copied where the operator chose.
TEST_F(ContasReceberControllerTest, TheExportsHandTheGroupedPdfAndTheFlatCsvToTheOperator) {
    cliente("ana", "Ana Souza", "11 99999-0000");
    conta("a1", "ana", 100, dia(4, 15));
    filtrar();
    TempFolder pasta;
    const QString destino = pasta.file(QStringLiteral("contas.csv"));
    QStringList abertos, oferecidos;
    ShareEnvironment& ambiente = ExportTarget::processEnvironment();
    const ShareEnvironment antes = ambiente;
    // Restores the shared environment even when an assertion leaves the test early. Declared after
    // the lists and the path, it runs before they are destroyed, so no stored function is left
    // referring to them.
    const auto restaura = qScopeGuard([&] { ambiente = antes; });
    ambiente.hasScreen = [] { return true; };
    ambiente.askMode = []() -> QCoro::Task<std::optional<EnumSharingMode>> { co_return EnumSharingMode::SO; };
    ambiente.openFile = [&](const QString& caminho) {
        abertos << caminho;
        return true;
    };
    ambiente.askSavePath = [&](const QString&, const QString&) -> QCoro::Task<QString> { co_return destino; };
    ambiente.showOpenFile = [&](const QString& caminho) { oferecidos << caminho; };

    ScreenTest::await(controller.exportarParaPdf());
    // Has to stop the test on failure, since the next statement reads the first opened path.
    ASSERT_EQ(abertos.size(), 1);
    const QString pdf = pdfTexto(abertos[0], true).simplified();
    // With no address, the blanks after "Endereço:" collapse and the phone line follows directly.
    EXPECT_TRUE(pdf.contains(QStringLiteral("Ana Souza Endereço: Telefone: 11 99999-0000 Liquidação"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("TOTAIS"))) << pdf.toStdString();

    ScreenTest::await(controller.exportarParaCsv(nullptr));
    // The file offered for opening must be the one at the path chosen in the save dialog.
    ASSERT_EQ(oferecidos, QStringList{destino});
    QFile csv(destino);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList linhas = QString::fromUtf8(csv.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GE(linhas.size(), 2);
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral(",Ana Souza,10/01/2026,doc-a1,15/04/2026,"))) << linhas[1].toStdString();
    EXPECT_FALSE(controller.loadingReport());
}

TEST_F(ContasReceberControllerTest, ExportsNeedTheCompanysData) {
    // Undoes what SetUp stored. No filtering is needed, because the company is read whatever rows
    // are listed.
    app.setDadosEmpresa(std::nullopt);
    // Both reports are tried, since each reads the company header when it is built.
    for (const auto& exportar : {std::function<void()>([this] { controller.pdfReport(); }),
                                 std::function<void()>([this] { controller.relatorio(); })}) {
        try {
            exportar();
            ADD_FAILURE() << "no failure";
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Não foi possível carregar os dados da empresa."));
        }
    }
}

}  // namespace contas_receber_controller_test
