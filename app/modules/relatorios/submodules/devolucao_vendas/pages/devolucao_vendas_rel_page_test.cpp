/*
 * Checks the sale-returns page over a real sale service and local repository, at three window
 * sizes. `SetUp` writes three sales and opens the page, so each test starts with the filter panel
 * visible and nothing read. One test follows a successful filtering through to the displayed text,
 * the other a failing one.
 */
#include "app/modules/relatorios/submodules/devolucao_vendas/pages/devolucao_vendas_rel_page.h"

#include <gtest/gtest.h>

#include "app/modules/pdv/submodules/venda/services/venda_service.h"
#include "app/modules/relatorios/testdata/relatorio_database_test.h"

namespace devolucao_vendas_rel_page_test {

class DevolucaoVendasRelPageTest : public relatorio_database_test::RelatorioTelaTest {
protected:
    // The base set-up runs first, because the rows below need its database. The page is opened
    // only after they are written.
    void SetUp() override {
        RelatorioTelaTest::SetUp();
        // Dated today, to fall inside the period the page sets when it opens.
        const QVariant hoje = BaseDtoTime::toColumn(QDateTime(QDate::currentDate(), QTime(9, 0)));
        // Incremented before use, so "d1" gets code 1; with device 1 it is displayed as "Nº
        // 001.1".
        int codigo = 0;
        // Two returns, one of a cancelled sale, and a sale with nothing given back.
        for (const auto& [id, devolvido, cancelada] : {std::tuple{"d1", 12.5, false}, std::tuple{"canc", 7.0, true},
                                                        std::tuple{"sem", 0.0, false}})
            VendaBancoFixture::inserir(*db(), QStringLiteral("venda"),
                                       {{"id_venda", id}, {"codigo_venda", ++codigo}, {"codigo_dispositivo", 1},
                                        {"nome_cliente", QStringLiteral("Carla")}, {"valor_total_liquido_devolucoes", devolvido},
                                        {"cancelada_pelo_usuario", cancelada ? 1 : 0},
                                        {"data_hora_deletado", cancelada ? QVariant(hoje) : QVariant()},
                                        {"data_hora_criado", hoje}, {"data_hora_finalizada", hoje}});
        abrir(new DevolucaoVendasRelPage(controller), QStringLiteral("/relatorios/devolucao_vendas"));
        ASSERT_TRUE(ScreenTest::waitFor([] { return visivel(QStringLiteral("FiltrosWidget")); }));
    }

    // Without a receipt configuration service, as these tests do not export. The test keeps its
    // own reference to poll the state the page displays.
    std::shared_ptr<DevolucaoVendasRelController> controller = std::make_shared<DevolucaoVendasRelController>(
        DevolucaoVendasRelController::Servicos{
            std::make_shared<VendaService>(VendaService::Dependencias{.repository = std::make_shared<VendaRepositoryLocal>()}), &app,
            nullptr, consulta.executor()});
};

// Nothing is read until "Filtrar"; then today's returns of active sales ("Ativa" at first)
// list with the value returned, and the card their count and total.
TEST_P(DevolucaoVendasRelPageTest, NothingIsReadUntilFiltrarThenTodaysReturnsShow) {
    EXPECT_FALSE(controller->filtrado());
    // The page must ask for a filtering, rather than claim that nothing was found.
    EXPECT_TRUE(pedeFiltragem());
    EXPECT_FALSE(visivel(QStringLiteral("ExportarButtonWidget")));
    filtrar();
    ASSERT_TRUE(ScreenTest::waitFor([this] { return controller->filtrado() && !controller->loading(); }));
    const QStringList listadas = linhas(QStringLiteral("Lista DevolucaoVendas"));
    // Of the three sales only "d1" remains: "canc" fails the default situation and "sem" has
    // nothing given back.
    ASSERT_EQ(listadas.size(), 1);
    EXPECT_TRUE(listadas[0].startsWith(QStringLiteral("Nº 001.1 | R$ 12,50"))) << listadas[0].toStdString();
    EXPECT_EQ(texto(QStringLiteral("QtdDevolucoes")), QStringLiteral("1"));
    // 12.50 rather than 19.50 shows that the cancelled sale's 7.00 stays out of the total.
    EXPECT_EQ(texto(QStringLiteral("ValorTotalDevolucoes")), QStringLiteral("R$ 12,50"));
    EXPECT_TRUE(visivel(QStringLiteral("ExportarButtonWidget")));
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(nome("devolucao_vendas"));
}

// A failed read is shown in the error dialog, leaves no waiting overlay and keeps the rows.
TEST_P(DevolucaoVendasRelPageTest, AFailedReadShowsTheErrorDialogAndKeepsTheRows) {
    // The condition tells the helper when a read has ended.
    filtrarComFalha([this] { return controller->filtrado() && !controller->loading(); }, QStringLiteral("Lista DevolucaoVendas"));
}

INSTANTIATE_TEST_SUITE_P(Tamanhos, DevolucaoVendasRelPageTest,
                         ::testing::Values(ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)));

}  // namespace devolucao_vendas_rel_page_test
