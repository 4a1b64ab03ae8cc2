/*
 * Checks that the operations report names the filtering its lines came from. Sales and cash
 * movements are written to the test database, the totals controller filters them, and the chosen
 * group travels through argumentosOperacoes into init of the operations controller, much as it
 * does between the two pages. The generated PDF and CSV are then read back as text and searched
 * for expected pieces. Filtering has to come before init, because the operations controller is
 * only handed its lines.
 */
#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/controllers/operacoes_por_forma_pagamento_rel_controller.h"

#include <gtest/gtest.h>

#include <QFile>

#include "app/app_controller.h"
#include "app/modules/pdv/submodules/fechamento_caixa/testdata/caixa_database_test.h"
#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/controllers/totais_por_forma_pagamento_rel_controller.h"
#include "app/shared/components/filtros/testdata/consulta_retida.h"
#include "testing/flow_testing.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/pdf_command_line_tools.h"

namespace operacoes_por_forma_pagamento_rel_controller_test {

using caixa_database_test::dia;
using F = EnumFormaPagamento;

// Holds both controllers over one AppController, so the company data set or removed on app is what
// both of them see.
class OperacoesPorFormaPagamentoRelControllerTest : public caixa_database_test::CaixaDatabaseTest {
protected:
    void SetUp() override {
        CaixaDatabaseTest::SetUp();
        DadosEmpresaDto empresa;
        empresa.nome = QStringLiteral("Pão Quente");
        empresa.cpfCnpj = QStringLiteral("12345678000195");
        // The company data is present by default, since relatorio() fails without it; the last
        // test takes it away again.
        app.setDadosEmpresa(empresa);
    }

    // The group of `forma` as the totals listed it for the 3rd, on the device "Caixa 1", and the
    // operations controller opened with the arguments the totals page hands over.
    void abrir(F forma) {
        ScreenTest::await(totais.filtrar(dia(3, 0), dia(3, 23, 59),
                                         DispositivoClienteDto(QStringLiteral("d1"), QStringLiteral("Caixa 1"))));
        // When no listed group has this method, argumentos stays empty and init receives a default
        // group without lines, so the tests check the size or content afterwards.
        for (const TotalPorFormaPagamentoRelDto& grupo : totais.totaisPorFormaPagamento())
            if (grupo.formaPagamento == forma) argumentos = totais.argumentosOperacoes(grupo);
        // A key left out of the map yields an invalid QVariant, which converts to an invalid date
        // or an empty string.
        operacoes.init(argumentos.value("dataHoraInicial").toDateTime(), argumentos.value("dataHoraFinal").toDateTime(),
                       argumentos.value("dispositivo").toString(),
                       argumentos.value("totalPorFormaPagamento").value<TotalPorFormaPagamentoRelDto>());
    }

    // app and consulta stand before the controllers because the initializers below take &app and
    // consulta.executor(); members are built in declaration order and destroyed in reverse.
    AppController app;
    ConsultaRetida consulta;
    TotaisPorFormaPagamentoRelController totais{
        {std::make_shared<TotaisPorFormaPagamentoRelService>(TotaisPorFormaPagamentoRelService::Fontes{
             std::make_shared<SuprimentoRepositoryLocal>(), std::make_shared<SangriaRepositoryLocal>(),
             std::make_shared<VendaRepositoryLocal>()}),
         &app, consulta.executor()}};
    QVariantMap argumentos;
    // The receipts configuration service is null here, so the reports in these tests are made
    // without one.
    OperacoesPorFormaPagamentoRelController operacoes{{&app, nullptr}};
};

// A cash sale of 100,00 that gave 50,00 of change is two lines, the change its own negative
// one; the PDF names the period and device the totals were filtered for.
TEST_F(OperacoesPorFormaPagamentoRelControllerTest, TheCashPdfListsTheChangeAsItsOwnLineUnderTheFilteredPeriod) {
    // Inside the period the cash lines are 100 for the sale, -50 for its change, -30 for the
    // withdrawal and 15 for the supply: four lines adding up to 35. The sale of 70 on the 2nd
    // falls outside it.
    venda("v1", F::dinheiro, 100, dia(3, 10), 50);
    sangria(-30, dia(3, 9));
    suprimento(15, dia(3, 8));
    venda("ontem", F::dinheiro, 70, dia(2, 10));
    abrir(F::dinheiro);
    ASSERT_EQ(operacoes.totalPorFormaPagamento().operacoes.size(), 4);
    EXPECT_DOUBLE_EQ(operacoes.totalPorFormaPagamento().valorTotal(), 35);

    // simplified() turns line breaks and runs of spaces into single spaces, so an expected text
    // may span a wrapped line of the PDF.
    const QString pdf = pdfTexto(operacoes.relatorio().pdfReport().generate()).simplified();
    for (const char* esperado :
         {"Operações por forma de pagamento", "Pão Quente", "Período: 03/01/2026 00:00 até 03/01/2026 23:59",
          "Forma de Pagamento: Dinheiro", "Dispositivo: Caixa 1", "03/01/2026 10:00",
          "Troco/Saída da Negociação: 1.", "Qtd. de operações no período: 4"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(esperado))) << esperado << "\n" << pdf.toStdString();
    // The reader may set a minus sign apart from its figure.
    const QString valores = QString(pdf).remove(u' ');
    for (const char* esperado : {"Negociação:1.", "100,00", "-50,00", "Sangria-30,00", "Suprimento15,00", "35,00"})
        EXPECT_TRUE(valores.contains(QString::fromUtf8(esperado))) << esperado << "\n" << pdf.toStdString();
    EXPECT_FALSE(pdf.contains(QStringLiteral("70,00"))) << "the day before is not in the period";
}

// Without a device the line is left out, as is the period's missing end; the CSV carries the
// same rows.
TEST_F(OperacoesPorFormaPagamentoRelControllerTest, AnOpenEndedPeriodWithoutADeviceNamesOnlyWhatWasChosen) {
    venda("v1", F::pix, 12.5, dia(3, 11));
    ScreenTest::await(totais.filtrar(dia(3, 0), QDateTime(), std::nullopt));
    // The position in the list is the service's order of methods, so the next line stops the test
    // if Pix is no longer the seventh group.
    const TotalPorFormaPagamentoRelDto pix = totais.totaisPorFormaPagamento().at(6);
    ASSERT_EQ(pix.formaPagamento, F::pix);
    argumentos = totais.argumentosOperacoes(pix);
    // Absent keys, rather than invalid values, are how an open end and an unchosen device are
    // handed over.
    EXPECT_FALSE(argumentos.contains("dataHoraFinal"));
    EXPECT_FALSE(argumentos.contains("dispositivo"));
    // The invalid end and empty device passed here are what a route without those two keys
    // converts to.
    operacoes.init(dia(3, 0), QDateTime(), QString(), pix);
    const QString pdf = pdfTexto(operacoes.relatorio().pdfReport().generate()).simplified();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Período: a partir de 03/01/2026 00:00"))) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Forma de Pagamento: Pix")));
    EXPECT_FALSE(pdf.contains(QStringLiteral("Dispositivo")));
    // relatorio() builds a fresh report on each call, so the CSV does not depend on the PDF
    // generated above.
    QFile csv(operacoes.relatorio().csvReport().generate());
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(csv.readAll());
    EXPECT_TRUE(texto.contains(QStringLiteral("Negociação: 1."))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("12,50"))) << texto.toStdString();
}

TEST_F(OperacoesPorFormaPagamentoRelControllerTest, WithoutCompanyDataTheExportFailsAndTheFlagClears) {
    venda("v1", F::dinheiro, 10, dia(3, 10));
    abrir(F::dinheiro);
    app.setDadosEmpresa(std::nullopt);
    try {
        ScreenTest::await(operacoes.exportarParaPdf());
        // Reached only when the export did not throw; without it a silent success would pass the
        // test.
        ADD_FAILURE() << "exported without company data";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não foi possível carregar os dados da empresa."));
    }
    // The failure must not leave the flag on, or the page would go on showing its
    // report-in-progress state.
    EXPECT_FALSE(operacoes.loadingReport());
}

}  // namespace operacoes_por_forma_pagamento_rel_controller_test
