/*
 * Drives the commissions page through its widgets over a small database, at several window sizes.
 * The fixture stores one attendant with two finished sales and opens the page; each test then
 * presses the filter and checks what is shown. Page and test share one controller, so a test can
 * wait on the controller's state before it reads the screen.
 */
#include "app/modules/relatorios/submodules/comissoes/pages/comissoes_rel_page.h"

#include <gtest/gtest.h>

#include "app/modules/relatorios/testdata/relatorio_database_test.h"

namespace comissoes_rel_page_test {

class ComissoesRelPageTest : public relatorio_database_test::RelatorioTelaTest {
protected:
    void SetUp() override {
        RelatorioTelaTest::SetUp();
        db()->execute("INSERT INTO operador (id_operador, nome, login, senha, funcao, comissao_percentual) "
                      "VALUES ('ana', 'Ana', 'ana', 'x', 0, 5)");
        // The page's period starts as today, so sales with a fixed date would not be found by an
        // untouched filter.
        const QVariant hoje = BaseDtoTime::toColumn(QDateTime(QDate::currentDate(), QTime(9, 0)));
        // Two sales of one attendant: one row, two sales on the card.
        for (int i = 1; i <= 2; ++i) {
            const QString id = QStringLiteral("v%1").arg(i);
            VendaBancoFixture::inserir(*db(), QStringLiteral("venda"),
                                       {{"id_venda", id}, {"codigo_venda", i}, {"id_operador", "ana"}, {"data_hora_criado", hoje},
                                        {"data_hora_finalizada", hoje}});
            // The items record 10 % while the operator now has 5 %, so the figures on screen tell
            // which of the two was used.
            VendaBancoFixture::inserir(*db(), QStringLiteral("venda_item"),
                                       {{"id_venda_item", QStringLiteral("i%1").arg(i)}, {"id_venda", id}, {"valor_total_operacao", 100},
                                        {"comissao_percentual", 10}, {"cancelado", 0}});
        }
        abrir(new ComissoesRelPage(controller), QStringLiteral("/relatorios/comissoes"));
        // The filter panel must be on screen before a test can press its button; on a narrow
        // window it is a drawer that opens by itself.
        ASSERT_TRUE(ScreenTest::waitFor([] { return visivel(QStringLiteral("FiltrosWidget")); }));
    }

    // The same object goes to the page, which lets the tests follow `filtrado` and `loading`
    // without asking the widgets.
    std::shared_ptr<ComissoesRelController> controller = std::make_shared<ComissoesRelController>(
        ComissoesRelController::Servicos{std::make_shared<ComissoesRelRepository>(), &app, nullptr, consulta.executor()});
};

// Nothing is read until "Filtrar"; then today's attendant shows with the recorded average rate
// ("Vendido" at first), and the card the sales and the commission.
TEST_P(ComissoesRelPageTest, NothingIsReadUntilFiltrarThenTheAttendantsCommissionShows) {
    EXPECT_FALSE(controller->filtrado());
    EXPECT_TRUE(pedeFiltragem());
    EXPECT_FALSE(visivel(QStringLiteral("ExportarButtonWidget")));
    filtrar();
    // Both are needed: the read has been done once and no read is still running.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return controller->filtrado() && !controller->loading(); }));
    // Two items of 100,00 make 200,00; 10 % of it is 20,00 and 200,00 / 2 sales is 100,00. The
    // current 5 % would show 10,00.
    EXPECT_EQ(linhas(QStringLiteral("Lista Comissoes")),
              QStringList{"Ana | R$ 20,00 | Total: R$ 200,00 | Comissão média: 10,00% | Qtd. vendas: 2 | Ticket médio: R$ 100,00"});
    EXPECT_EQ(texto(QStringLiteral("QtdVendasTotal")), QStringLiteral("2"));
    EXPECT_EQ(texto(QStringLiteral("ComissaoTotal")), QStringLiteral("R$ 20,00"));
    EXPECT_TRUE(visivel(QStringLiteral("ExportarButtonWidget")));
    // Lets the window come to rest first, so the picture does not catch it halfway.
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(nome("comissoes"));
}

// A failed read is shown in the error dialog, leaves no waiting overlay and keeps the rows.
TEST_P(ComissoesRelPageTest, AFailedReadShowsTheErrorDialogAndKeepsTheRows) {
    filtrarComFalha([this] { return controller->filtrado() && !controller->loading(); }, QStringLiteral("Lista Comissoes"));
}

// Every test runs once for each size, so both the side panel and the drawer layout can be covered.
INSTANTIATE_TEST_SUITE_P(Tamanhos, ComissoesRelPageTest,
                         ::testing::Values(ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)));

}  // namespace comissoes_rel_page_test
