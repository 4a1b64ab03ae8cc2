/*
 * Runs the stock-count page over a seeded database at several window sizes and checks what the
 * user would see. SetUp() stores the products and counts, opens the page and waits for its filter
 * panel, so a test begins with the page ready and nothing read. The page and the test share one
 * controller: tests act through the screen, then watch the controller to know when a read has
 * ended.
 */
#include "app/modules/relatorios/submodules/estoque_balanco/pages/estoque_balanco_page.h"

#include <gtest/gtest.h>

#include "app/modules/estoque/submodules/balanco_estoque/repositories/balanco_estoque_repository_local.h"
#include "app/modules/relatorios/testdata/relatorio_database_test.h"

namespace estoque_balanco_page_test {

class EstoqueBalancoPageTest : public relatorio_database_test::RelatorioTelaTest {
protected:
    void SetUp() override {
        RelatorioTelaTest::SetUp();
        db()->execute("INSERT INTO operador (id_operador, nome, login, senha, funcao) VALUES ('o1', 'Maria', 'maria', 'x', 0)");
        produto("arroz", "Arroz", {.estoque = 0, .custo = 5});
        produto("sal", "Sal", {.estoque = 0, .custo = 2});
        // Dated today because the page sets its period to today by itself; another date would
        // leave the list empty.
        const QVariant hoje = BaseDtoTime::toColumn(QDateTime(QDate::currentDate(), QTime(9, 0)));
        // A finished count with a loss and a surplus, and an open one, which never lists.
        db()->execute("INSERT INTO balanco_estoque (id_balanco_estoque, data_hora_criado, status, grupos, id_operador) "
                      "VALUES ('b1', ?, 1, '[]', 'o1'), ('aberto', ?, 0, '[]', 'o1')",
                      {hoje, hoje});
        db()->execute("INSERT INTO balanco_estoque_item (id_balanco_estoque_item, data_hora_criado, qtd_estoque, estoque_anterior, "
                      "id_produto, id_balanco_estoque) VALUES ('i1', ?, 8, 10, 'arroz', 'b1'), ('i2', ?, 7, 4, 'sal', 'b1'), "
                      "('i3', ?, 0, 50, 'sal', 'aberto')",
                      {hoje, hoje, hoje});
        abrir(new EstoqueBalancoPage(controller), QStringLiteral("/relatorios/estoque_balanco"));
        // The panel opens from a timer after the page is shown, so it is not there yet when
        // abrir() returns.
        ASSERT_TRUE(ScreenTest::waitFor([] { return visivel(QStringLiteral("FiltrosWidget")); }));
    }

    // Shared with the page opened in SetUp(), which lets a test wait on its flags. The executor is
    // the fixture's, so reads can be made to fail.
    std::shared_ptr<EstoqueBalancoController> controller = std::make_shared<EstoqueBalancoController>(
        EstoqueBalancoController::Servicos{std::make_shared<BalancoEstoqueRepositoryLocal>(), &app, nullptr, consulta.executor()});
};

// Nothing is read until "Filtrar"; then today's finished count lists its loss and surplus with
// their totals on the card.
TEST_P(EstoqueBalancoPageTest, NothingIsReadUntilFiltrarThenTheFinishedCountsDifferencesShow) {
    // Before the first filter the page asks for one and, having no rows, hides the export button.
    EXPECT_FALSE(controller->filtrado());
    EXPECT_TRUE(pedeFiltragem());
    EXPECT_FALSE(visivel(QStringLiteral("ExportarButtonWidget")));
    filtrar();
    // Both conditions are needed: the rows are ready once a filter has been applied and the read
    // is over.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return controller->filtrado() && !controller->isLoading(); }));
    // The largest loss first.
    const QString hora = QDateTime(QDate::currentDate(), QTime(9, 0)).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    // Arroz went from 10 to 8, -2 at 5 = -10; Sal from 4 to 7, 3 at 2 = 6. The open count's loss
    // of 50 Sal is absent.
    EXPECT_EQ(linhas(QStringLiteral("Lista BalancoEstoque")),
              (QStringList{hora + QStringLiteral(" | Arroz | -2 UND | Preço de custo: R$ 5,00 | -R$ 10,00"),
                           hora + QStringLiteral(" | Sal | 3 UND | Preço de custo: R$ 2,00 | R$ 6,00")}));
    // The card's text joins the quantity and the money with a line break.
    EXPECT_EQ(texto(QStringLiteral("TotalNegativo")), QStringLiteral("-2\n-R$ 10,00"));
    EXPECT_EQ(texto(QStringLiteral("TotalPositivo")), QStringLiteral("3\nR$ 6,00"));
    EXPECT_TRUE(visivel(QStringLiteral("ExportarButtonWidget")));
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(nome("estoque_balanco"));
}

// A failed read is shown in the error dialog, leaves no waiting overlay and keeps the rows.
TEST_P(EstoqueBalancoPageTest, AFailedReadShowsTheErrorDialogAndKeepsTheRows) {
    // The condition tells the helper when the first, good read is over, and the name tells it
    // which list must keep its rows.
    filtrarComFalha([this] { return controller->filtrado() && !controller->isLoading(); }, QStringLiteral("Lista BalancoEstoque"));
}

// Each test runs once per size; the last one is taller than wide and covers the narrow layout.
INSTANTIATE_TEST_SUITE_P(Tamanhos, EstoqueBalancoPageTest,
                         ::testing::Values(ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)));

}  // namespace estoque_balanco_page_test
