/*
 * Drives the stock home by taps, with an opener that records the page asked for and waits on a
 * result the test controls. Giving that result plays the part of the page closing, so each tap
 * goes through open, close and settle before the next.
 */
#include "app/modules/estoque/pages/estoque_page.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "app/modules/estoque/controllers/estoque_controller.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/route_result.h"
#include "testing/screen_testing.h"

namespace estoque_page_test {

// The home lists the built activities under "Estoque"; a tap opens the activity's page under
// the stock module and the entry's action ends once that page has closed.
TEST(EstoquePageTest, AnEntryOpensItsActivityUnderTheStockModule) {
    AppTheme().apply(*qApp);
    QStringList abertas;
    RouteResult fechada;
    auto controller = std::make_shared<EstoqueController>([&](QString pagina) -> QCoro::Task<> {
        abertas << pagina;
        // Waits on a local copy, so replacing the outer result for the next tap does not disturb a
        // wait already begun.
        const RouteResult fim = fechada;
        co_await fim;
    });
    EstoquePage page(controller);
    ScreenTest::showAt(&page);
    // The bar's title carries zero-width breaks between its letters.
    QStringList titulos;
    // Only visible labels count, so the page has to be shown first; the list also fixes the order
    // of the entries.
    for (auto* label : page.findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty()) titulos << label->text().remove(QChar(0x200B));
    EXPECT_EQ(titulos, (QStringList{"Estoque", "Balanço de estoque", "Notas fiscais", "Entrada manual", "Devolução fornecedor"}));
    ScreenTest::saveScreenshot(QStringLiteral("estoque_home"));

    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnNotasFiscais")));
    EXPECT_EQ(abertas, QStringList{"nota_fiscal_compra"});
    fechada.give(RouteAnswer());
    EXPECT_TRUE(ScreenTest::settle());
    // The old result is already answered, and reusing it would let the next opening end at once.
    fechada = RouteResult();
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnBalancoEstoque")));
    EXPECT_EQ(abertas, (QStringList{"nota_fiscal_compra", "balanco_estoque"}));
    fechada.give(RouteAnswer());
    EXPECT_TRUE(ScreenTest::settle());
    fechada = RouteResult();
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnEntradaManual")));
    // The manual entry is the one page with two segments, as its list sits below the entries'
    // module.
    EXPECT_EQ(abertas, (QStringList{"nota_fiscal_compra", "balanco_estoque", "entrada/entrada_manual"}));
    fechada.give(RouteAnswer());
    EXPECT_TRUE(ScreenTest::settle());
    fechada = RouteResult();
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnDevolucaoFornecedor")));
    EXPECT_EQ(abertas.last(), QStringLiteral("devolucao_fornecedor"));
    fechada.give(RouteAnswer());
    EXPECT_TRUE(ScreenTest::settle());
}

}  // namespace estoque_page_test
