/*
 * Drives the supplier-returns report page from opening to listed rows, at three window sizes. Rows
 * are written through the fixture functions, the page reads them through a real service over the
 * local repository, and the test checks the result by widget name as displayed text. The
 * controller is shared between page and test, so the test can poll its state while the read is
 * running.
 */
#include "app/modules/relatorios/submodules/devolucao_fornecedor_rel/pages/devolucao_fornecedor_rel_page.h"

#include <gtest/gtest.h>

#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/devolucao_fornecedor_repository_local.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/services/devolucao_fornecedor_service.h"
#include "app/modules/relatorios/submodules/devolucao_fornecedor_rel/testdata/devolucao_fornecedor_fixture.h"
#include "app/modules/relatorios/testdata/relatorio_database_test.h"

namespace devolucao_fornecedor_rel_page_test {

namespace fx = devolucao_fornecedor_fixture;

class DevolucaoFornecedorRelPageTest : public relatorio_database_test::RelatorioTelaTest {
protected:
    // Built with the fixture object, so it exists before the test body creates the page that takes
    // it.
    std::shared_ptr<DevolucaoFornecedorRelController> controller = std::make_shared<DevolucaoFornecedorRelController>(
        std::make_shared<DevolucaoFornecedorService>(
            DevolucaoFornecedorService::Dependencias{.repository = std::make_shared<DevolucaoFornecedorRepositoryLocal>()}),
        DevolucaoFornecedorRelController::Servicos{&app, nullptr, consulta.executor()});
};

// The panel opens by itself with the last three months and nothing is read until "Filtrar";
// then a return of two months ago shows with both its documents and its lines, and the card its
// count and total.
TEST_P(DevolucaoFornecedorRelPageTest, NothingIsReadUntilFiltrarThenTheReturnsOfThreeMonthsShow) {
    fx::fornecedor(*db(), "sul", "Distribuidora Sul");
    // Two months back lies inside the default period whatever day the test runs.
    const QDateTime criada = QDateTime(QDate::currentDate().addMonths(-2), QTime(9, 0));
    // The lines add up to 3 × 0.10 + 2 × 1.25 = 2.80, the amount expected in the row and on the
    // card.
    fx::devolucao(*db(), "d1", {.criada = criada, .fornecedor = "sul", .nfe = std::pair{12, 1}, .ressarcimento = std::pair{14, 2}},
                  {{3, 0.1}, {2, 1.25}});
    // Four months back, so outside the period: its 5.00 must reach neither the list nor the total.
    fx::devolucao(*db(), "antiga", {.criada = criada.addMonths(-2), .fornecedor = "sul"}, {{1, 5}});
    abrir(new DevolucaoFornecedorRelPage(controller), QStringLiteral("/relatorios/devolucao_fornecedor"));
    ASSERT_TRUE(ScreenTest::waitFor([] { return visivel(QStringLiteral("FiltrosWidget")); }));
    EXPECT_FALSE(controller->filtrado());
    EXPECT_TRUE(pedeFiltragem());
    EXPECT_FALSE(visivel(QStringLiteral("ExportarButtonWidget")));
    filtrar();
    // Both conditions are needed, since the read finishes asynchronously and the rows may only be
    // checked once it has ended.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return controller->filtrado() && !controller->loading(); }));
    EXPECT_EQ(linhas(QStringLiteral("Lista DevolucoesFornecedor")),
              QStringList{QStringLiteral("Distribuidora Sul | R$ 2,80 | %1 | NF-e Núm/Série 12/1 | "
                                         "NF-e Núm/Série Ressarcimento 14/2 | 2 itens")
                              .arg(criada.toString(QStringLiteral("dd/MM/yyyy HH:mm")))});
    EXPECT_EQ(texto(QStringLiteral("QtdDevolucoes")), QStringLiteral("1"));
    EXPECT_EQ(texto(QStringLiteral("ValorTotalDevolucoes")), QStringLiteral("R$ 2,80"));
    EXPECT_TRUE(visivel(QStringLiteral("ExportarButtonWidget")));
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(nome("devolucao_fornecedor"));
}

INSTANTIATE_TEST_SUITE_P(Tamanhos, DevolucaoFornecedorRelPageTest,
                         ::testing::Values(ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)));

}  // namespace devolucao_fornecedor_rel_page_test
