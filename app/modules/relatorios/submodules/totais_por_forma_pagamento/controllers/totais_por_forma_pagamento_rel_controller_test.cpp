/*
 * Runs filterings against the test database and checks what the totals controller still holds
 * after one succeeds, one fails or an export is refused. ConsultaRetida supplies the executor,
 * which lets a test hold a query midway and then release it as a failure.
 */
#include "app/modules/relatorios/submodules/totais_por_forma_pagamento/controllers/totais_por_forma_pagamento_rel_controller.h"

#include <gtest/gtest.h>

#include "app/app_controller.h"
#include "app/modules/comprovante_pdf/receipts/receipt_totais_por_forma_pagamento.h"
#include "app/modules/pdv/submodules/fechamento_caixa/testdata/caixa_database_test.h"
#include "app/shared/components/filtros/testdata/consulta_retida.h"
#include "testing/flow_testing.h"
#include "testing/pdf_command_line_tools.h"

namespace totais_por_forma_pagamento_rel_controller_test {

using caixa_database_test::dia;
using F = EnumFormaPagamento;

class TotaisPorFormaPagamentoRelControllerTest : public caixa_database_test::CaixaDatabaseTest {
protected:
    void SetUp() override {
        CaixaDatabaseTest::SetUp();
        empresa.nome = QStringLiteral("Pão Quente");
        empresa.cpfCnpj = QStringLiteral("12345678000195");
        app.setDadosEmpresa(empresa);
    }

    DadosEmpresaDto empresa;
    // Both are declared before controller, whose initializer takes &app and consulta.executor().
    AppController app;
    ConsultaRetida consulta;
    TotaisPorFormaPagamentoRelController controller{
        {std::make_shared<TotaisPorFormaPagamentoRelService>(TotaisPorFormaPagamentoRelService::Fontes{
             std::make_shared<SuprimentoRepositoryLocal>(), std::make_shared<SangriaRepositoryLocal>(),
             std::make_shared<VendaRepositoryLocal>()}),
         &app, consulta.executor()}};
};

// A later filtering that fails lists nothing new, so the receipt keeps naming the period and
// device the listed totals were read for.
TEST_F(TotaisPorFormaPagamentoRelControllerTest, TheReceiptNamesThePeriodAndDeviceOfTheTotalsListed) {
    venda("v1", F::dinheiro, 100, dia(3, 10), 50);
    venda("v2", F::pix, 12.5, dia(3, 11));
    sangria(-30, dia(3, 9));
    EXPECT_FALSE(controller.filtrado());
    ScreenTest::await(controller.filtrar(dia(3, 0), dia(3, 23, 59), DispositivoClienteDto(QStringLiteral("d1"), QStringLiteral("Caixa 1"))));
    // Only cash and Pix have movements, yet eight groups are listed: a method without movements
    // still has its group.
    ASSERT_EQ(controller.totaisPorFormaPagamento().size(), 8);
    // Cash gives 100 - 50 - 30 = 20 and Pix adds 12,50, hence 32,50.
    EXPECT_DOUBLE_EQ(controller.valorTotal(), 32.5);

    consulta.reter = true;
    // The task is kept without being awaited, so the test can wait until the query is held,
    // release it as a failure and only then collect the exception.
    auto segunda = controller.filtrar(dia(1, 0), dia(1, 23, 59), std::nullopt);
    ASSERT_TRUE(ScreenTest::waitFor([this] { return consulta.retendo(); }));
    consulta.soltar(true);
    EXPECT_THROW(ScreenTest::await(std::move(segunda)), AppException);
    EXPECT_TRUE(controller.filtrado());
    EXPECT_FALSE(controller.loading());

    // The sale, its change and the withdrawal are still there; the failed filtering for the 1st
    // replaced nothing.
    EXPECT_EQ(controller.totaisPorFormaPagamento().first().operacoes.size(), 3) << "the first filtering's cash";

    // Read after the failure on purpose: the period must be that of the 3rd and the device "Caixa
    // 1", although the later filtering named neither.
    const QString pdf = pdfTexto(controller.comprovante().generate()).simplified();
    for (const char* esperado : {"TOTAIS POR FORMA DE PAGAMENTO", "Período: 03/01/2026 00:00 até 03/01/2026 23:59",
                                 "Dispositivo: Caixa 1", "TOTAL R$", "32,50"})
        EXPECT_TRUE(pdf.contains(QString::fromUtf8(esperado))) << esperado << "\n" << pdf.toStdString();
}

TEST_F(TotaisPorFormaPagamentoRelControllerTest, WithoutCompanyDataTheReceiptIsRefusedAndTheExportEnds) {
    app.setDadosEmpresa(std::nullopt);
    // The filtering itself works without company data; only the receipt needs it.
    ScreenTest::await(controller.filtrar(dia(3, 0), dia(3, 23, 59), std::nullopt));
    try {
        ScreenTest::await(controller.exportarParaPdf());
        ADD_FAILURE() << "exported without company data";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Dados da empresa não carregados."));
    }
    EXPECT_FALSE(controller.loadingReport());
}

}  // namespace totais_por_forma_pagamento_rel_controller_test
