/*
 * Drives the sales evolution page at three window sizes, with a real controller over sales rows
 * the tests insert themselves. The fixture keeps that controller, so a test acts through the
 * widgets and checks both the screen and the controller's state. Queries go through the executor
 * of consulta, which can hold a query until the test lets it answer or makes it fail. The manual
 * clock fixes today's date, so the filter's preset period and the expected totals do not depend on
 * the day of the run.
 */
#include "app/modules/relatorios/submodules/evolucao_vendas/pages/evolucao_vendas_page.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/produto/submodules/prod_grupo/services/prod_grupo_service.h"
#include "app/modules/relatorios/components/chart_widget.h"
#include "app/modules/relatorios/testdata/relatorio_database_test.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace evolucao_vendas_page_test {

using relatorio_database_test::dia;

// The page shares the fixture's controller, so whatever the page loads or selects can be read here
// without going through its widgets.
class EvolucaoVendasPageTest : public relatorio_database_test::RelatorioTelaTest {
protected:
    // The sale items inserted by venda() name the product "pao", so it is registered before a test
    // body runs.
    void SetUp() override {
        RelatorioTelaTest::SetUp();
        produto(QStringLiteral("pao"), QStringLiteral("Pão"), {.estoque = 10});
    }

    EvolucaoVendasPage* abrirPagina() {
        auto* page = new EvolucaoVendasPage(
            controller, &app, std::make_shared<ProdGrupoService>(std::make_shared<ProdGrupoRepositoryLocal>(), nullptr),
            std::make_shared<DispositivoClienteService>(std::make_shared<DispositivoClienteRepositoryLocal>()));
        abrir(page, QStringLiteral("/relatorios/evolucao_vendas"));
        return page;
    }

    // Stores a finished sale with a single item, so valor is also the sale's total. The item's id
    // derives from the sale's ("cedo" gives "cedo-1"), so a test must give each of its sales a
    // different id.
    void venda(const QString& id, const QDateTime& quando, double valor) {
        // Static, so the code goes on counting from one test to the next and no two sales of a run
        // share one.
        static int codigo = 0;
        VendaBancoFixture::inserir(*db(), QStringLiteral("venda"),
                                   {{"id_venda", id}, {"codigo_venda", ++codigo}, {"data_hora_criado", BaseDtoTime::toColumn(quando)},
                                    {"data_hora_finalizada", BaseDtoTime::toColumn(quando)}});
        VendaBancoFixture::inserir(*db(), QStringLiteral("venda_item"),
                                   {{"id_venda_item", id + QStringLiteral("-1")}, {"id_venda", id}, {"id_produto", "pao"},
                                    {"qtd", 1}, {"valor_total_operacao", valor}, {"cancelado", 0}});
    }

    // Looks through the widgets of the whole application, hidden ones included, so a message
    // counts only while its widget is visible.
    static bool mostra(const QString& mensagem) {
        for (auto* w : qApp->allWidgets())
            if (auto* n = qobject_cast<NenhumRegistroWidget*>(w); n && n->isVisible() && n->message() == mensagem) return true;
        return false;
    }

    // Opens the panel first when it is not on screen, as in a narrow window where it is a drawer.
    // In a wide window the panel stands beside the charts and BtnFiltros is hidden, so clicking it
    // unconditionally would not work there.
    void filtrar() {
        if (!visivel(QStringLiteral("FiltrosWidget"))) ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltros")));
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltrosWidget")));
    }

    // Asks about each grouping, not just the tab on screen, since the groupings behind the other
    // tabs load as well.
    bool carregandoAlgum() const {
        for (int g = 0; g < EvolucaoVendasController::kAgrupamentos; ++g)
            if (controller->carregando(g)) return true;
        return false;
    }

    // Today is 2 March 2026 for the period's preset.
    ManualClock relogio{dia(3, 2, 12)};
    // Members are built in the order they are declared, so the clock above exists before the
    // controller and outlives it.
    std::shared_ptr<EvolucaoVendasController> controller = std::make_shared<EvolucaoVendasController>(
        EvolucaoVendasController::Servicos{std::make_shared<VendaRepositoryLocal>(), consulta.executor()});
};

// The panel is at hand on entry (a drawer while the window is higher than wide) and nothing is
// read; "Filtrar" today draws the hours' bars with their labels and the total, and a tab shows
// its grouping's chart.
TEST_P(EvolucaoVendasPageTest, TodaysHoursAreChartedAfterFiltrarAndEachTabShowsItsGrouping) {
    venda("cedo", dia(3, 2, 8, 30), 12.5);
    venda("tarde", dia(3, 2, 15), 100);
    // Yesterday's sale must stay out: if the period let it in, the total would be R$ 1.111,50
    // instead of R$ 112,50.
    venda("ontem", dia(3, 1, 15), 999);
    EvolucaoVendasPage* page = abrirPagina();
    ASSERT_TRUE(ScreenTest::waitFor([] { return visivel(QStringLiteral("FiltrosWidget")); }));
    EXPECT_TRUE(mostra(QStringLiteral("Aplique o filtro para exibir os resultados desejados.")));
    // At 1024x768 the button must be hidden, since 1024 <= 768 is false; at 768x1366 it must show.
    EXPECT_EQ(visivel(QStringLiteral("BtnFiltros")), GetParam().width() <= GetParam().height())
        << "a window wider than high keeps the panel beside the charts";
    EXPECT_FALSE(controller->evolucaoDasVendasFiltrada());
    filtrar();
    // Both conditions are needed: nothing is loading before the first answer either, so the
    // absence of loading alone would not prove that the filter ran.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return controller->evolucaoDasVendasFiltrada() && !carregandoAlgum(); }));
    ChartWidget* horas = page->grafico(0);
    ASSERT_TRUE(ScreenTest::waitFor([horas] { return horas->isVisible(); }));
    QStringList valores;
    // The loop copies each value because replace() changes the text in place. The formatted amount
    // may hold a non-breaking space, which would not equal the plain one in the expected strings.
    for (ChartWidget::ValorNaBarra v : horas->valoresNasBarras()) valores << v.texto.replace(QChar(0xA0), u' ');
    EXPECT_EQ(valores, (QStringList{"R$ 12,50", "R$ 100,00"}));
    auto* total = ScreenTest::find<QLabel>(QStringLiteral("ValorTotalEvolucao"));
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->text().replace(QChar(0xA0), u' '), QStringLiteral("R$ 112,50"));
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(nome("evolucao_vendas_horas"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Page titulo Dia da semana")));
    EXPECT_EQ(controller->agrupador(), 2);
    relogio.advance(500);
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->grafico(2)->isVisible() && !page->grafico(0)->isVisible(); }));
    // The sales at 8:30 and 15:00 fall on the same Monday and merge into one point; yesterday's, a
    // Sunday, would have added a second.
    EXPECT_EQ(page->grafico(2)->pontos().size(), 1);
    ScreenTest::saveScreenshot(nome("evolucao_vendas_semana"));
}

// A failed hour query, and then a failed later grouping, each show the error dialog and leave
// no page with a progress indicator.
TEST_P(EvolucaoVendasPageTest, AFailedQueryShowsTheErrorAndLeavesNoPageLoading) {
    venda("v1", dia(3, 2, 9), 10);
    abrirPagina();
    ASSERT_TRUE(ScreenTest::waitFor([] { return visivel(QStringLiteral("FiltrosWidget")); }));
    // Set before the filter is applied, so that the first query is already held.
    consulta.reter = true;
    filtrar();
    // The query has to be held before it can be released, hence the wait ahead of each soltar().
    ASSERT_TRUE(ScreenTest::waitFor([this] { return consulta.retendo(); }));
    // With true the held query fails; with false, as below, it is let through to its answer.
    consulta.soltar(true);
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ErrorDialog")) != nullptr; }));
    EXPECT_FALSE(carregandoAlgum());
    EXPECT_FALSE(visivel(QStringLiteral("CarregandoEvolucao")));
    // The first dialog must be gone before the second round, or the later wait for "ErrorDialog"
    // would be met by the old one.
    closeOpenDialogs();
    ASSERT_TRUE(ScreenTest::settle());

    // reter is still set, so the queries stop one at a time: the first is let through and the next
    // one fails.
    filtrar();
    ASSERT_TRUE(ScreenTest::waitFor([this] { return consulta.retendo(); }));
    consulta.soltar(false);
    ASSERT_TRUE(ScreenTest::waitFor([this] { return consulta.retendo(); }));
    consulta.soltar(true);
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ErrorDialog")) != nullptr; }));
    EXPECT_FALSE(carregandoAlgum());
    ScreenTest::saveScreenshot(nome("evolucao_vendas_falha"));
    closeOpenDialogs();
    ASSERT_TRUE(ScreenTest::settle());
    // Opens a tab other than the first, to see that its page was not left with the indicator after
    // the failure.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Page titulo Mês")));
    EXPECT_FALSE(visivel(QStringLiteral("CarregandoEvolucao")));
}

INSTANTIATE_TEST_SUITE_P(Tamanhos, EvolucaoVendasPageTest,
                         ::testing::Values(ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)));

}  // namespace evolucao_vendas_page_test
