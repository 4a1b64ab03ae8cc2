/*
 * Runs the two reports that share this page, sales by product and gross margin, through the same
 * checks at three window sizes. The fixture stores one product and one sale, and a table gives for
 * each report how to open it and what it should draw. Reads pass through an executor the test
 * controls, so one can be held midway and made to fail. Both reports are opened in turn in the
 * same window, so each pass must pop its page and leave the executor as it found it.
 */
#include "app/modules/relatorios/pages/produtos_vendidos_rel_page.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QListView>

#include "app/modules/administrativo/dispositivo_cliente/services/dispositivo_cliente_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/produto/submodules/prod_grupo/services/prod_grupo_service.h"
#include "app/modules/relatorios/submodules/margem_bruta_sobre_vendas/controllers/margem_bruta_sobre_vendas_controller.h"
#include "app/modules/relatorios/submodules/margem_bruta_sobre_vendas/margem_bruta_sobre_vendas_module.h"
#include "app/modules/relatorios/submodules/vendas_por_produto/controllers/vendas_por_produto_controller.h"
#include "app/modules/relatorios/submodules/vendas_por_produto/vendas_por_produto_module.h"
#include "app/modules/relatorios/testdata/relatorio_database_test.h"
#include "app/shared/components/info/nenhum_registro_widget.h"
#include "app/shared/components/widgets/load_widget.h"
#include "app/shared/time/testdata/manual_clock.h"

namespace produtos_vendidos_rel_page_test {

using relatorio_database_test::dia;

class ProdutosVendidosRelPageTest : public relatorio_database_test::RelatorioTelaTest {
protected:
    // The base goes first, as the inserts below need its database.
    void SetUp() override {
        RelatorioTelaTest::SetUp();
        produto(QStringLiteral("cafe"), QStringLiteral("Café"), {.estoque = 10, .custo = 4});
        // Finished at 9:00 on the day the clock stands at 12:00, so the period's preset of today
        // includes it.
        VendaBancoFixture::inserir(*db(), QStringLiteral("venda"),
                                   {{"id_venda", "v1"}, {"codigo_venda", 1}, {"data_hora_criado", BaseDtoTime::toColumn(dia(3, 2, 9))},
                                    {"data_hora_finalizada", BaseDtoTime::toColumn(dia(3, 2, 9))}});
        // Three units sold for 18 at a cost of 4 each: the cost is 12 and the margin 6. The
        // product's own cost is also 4, so the "Custo" choice would not alter the figures.
        VendaBancoFixture::inserir(*db(), QStringLiteral("venda_item"),
                                   {{"id_venda_item", "i1"}, {"id_venda", "v1"}, {"id_produto", "cafe"}, {"qtd", 3},
                                    {"valor_total_operacao", 18}, {"preco_custo_unitario", 4}, {"unidade", "UND"},
                                    {"casas_decimais_unidade", 0}, {"cancelado", 0}});
    }

    // The opener is a pointer to member, so the static table can name fixture methods that need a
    // running test; it is called as (this->*r.abrir)().
    struct Relatorio {
        const char* nome;
        ProdutosVendidosRelPage* (ProdutosVendidosRelPageTest::*abrir)();
        QString lista;
        QString primeiraLinha;
        QString chaveTotal;
        QString total;
    };

    ProdutosVendidosRelPage* abrirVendas() {
        vendas = std::make_shared<VendasPorProdutoController>(servicos());
        return abrirPagina(VendasPorProdutoModule::pagina(vendas, &app, grupos(), dispositivos()), vendas);
    }
    ProdutosVendidosRelPage* abrirMargem() {
        margem = std::make_shared<MargemBrutaSobreVendasController>(servicos());
        return abrirPagina(MargemBrutaSobreVendasModule::pagina(margem, &app, grupos(), dispositivos()), margem);
    }

    // Keeps the controller under its base type as well, so the tests can poll either report in the
    // same way.
    ProdutosVendidosRelPage* abrirPagina(ProdutosVendidosRelPage* page, std::shared_ptr<ProdutosVendidosRelController> c) {
        controller = std::move(c);
        abrir(page, QStringLiteral("/relatorios/produtos"));
        return page;
    }

    // The executor comes from `consulta`, which is what lets a test hold a read and decide how it
    // ends.
    ProdutosVendidosRelController::Servicos servicos() {
        return {std::make_shared<VendaRepositoryLocal>(), &app, nullptr, consulta.executor()};
    }
    static std::shared_ptr<ProdGrupoService> grupos() {
        return std::make_shared<ProdGrupoService>(std::make_shared<ProdGrupoRepositoryLocal>(), nullptr);
    }
    static std::shared_ptr<DispositivoClienteService> dispositivos() {
        return std::make_shared<DispositivoClienteService>(std::make_shared<DispositivoClienteRepositoryLocal>());
    }

    // Searches every widget of the application. Visibility is checked because a stacked widget
    // keeps its hidden pages alive.
    static bool pedeFiltragem() {
        for (auto* w : qApp->allWidgets())
            if (auto* n = qobject_cast<NenhumRegistroWidget*>(w);
                n && n->isVisible() && n->message() == QStringLiteral("Aplique o filtro para exibir os resultados desejados."))
                return true;
        return false;
    }

    // On a narrow screen the panel may be closed, and its button cannot be clicked until the
    // drawer is open.
    void filtrar() {
        if (!visivel(QStringLiteral("FiltrosWidget"))) ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltros")));
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltrosWidget")));
    }

    static QString texto(const QString& chave) {
        auto* label = ScreenTest::find<QLabel>(chave);
        return label ? label->text().replace(QChar(0xA0), u' ') : QStringLiteral("<none>");
    }

    // Today is 2 March 2026 for the period's preset.
    ManualClock relogio{dia(3, 2, 12)};
    std::shared_ptr<VendasPorProdutoController> vendas;
    std::shared_ptr<MargemBrutaSobreVendasController> margem;
    // The controller of the report opened last: one of the two above, seen through its base.
    std::shared_ptr<ProdutosVendidosRelController> controller;

    // The stock of 7 is the 10 in the product less the 3 sold. The margin report shows 18 - 12 = 6
    // both in its row and as its total, since there is a single product.
    static inline const Relatorio kRelatorios[] = {
        {"vendas_por_produto", &ProdutosVendidosRelPageTest::abrirVendas, QStringLiteral("Lista VendasPorProduto"),
         QStringLiteral("Café | R$ 18,00 | Estoque: 7 UND | Qtd.: 3 UND"), QStringLiteral("ValorTotalVendas"),
         QStringLiteral("R$ 18,00")},
        {"margem_bruta", &ProdutosVendidosRelPageTest::abrirMargem, QStringLiteral("Lista MargemBruta"),
         QStringLiteral("Café | R$ 6,00 | Estoque: 7 UND | Total venda: R$ 18,00 | Qtd. vendida: 3 UND | Custo: R$ 12,00"),
         QStringLiteral("MargemBrutaTotal"), QStringLiteral("R$ 6,00")},
    };
};

// The panel is at hand on entry (a drawer on a narrow screen) with nothing read; "Filtrar"
// lists today's products with the card and the export button.
TEST_P(ProdutosVendidosRelPageTest, NothingIsReadUntilFiltrarThenTheProductsShow) {
    for (const Relatorio& r : kRelatorios) {
        SCOPED_TRACE(r.nome);
        (this->*r.abrir)();
        // The page opens the panel from a zero timer after it is shown, so it may not be there at
        // once.
        ASSERT_TRUE(ScreenTest::waitFor([] { return visivel(QStringLiteral("FiltrosWidget")); }));
        EXPECT_TRUE(pedeFiltragem());
        EXPECT_FALSE(controller->filtrado());
        EXPECT_FALSE(visivel(QStringLiteral("ExportarButtonWidget")));
        filtrar();
        // Both conditions are needed: "not loading" also holds before any read has begun.
        ASSERT_TRUE(ScreenTest::waitFor([this] { return controller->filtrado() && !controller->loading(); }));
        auto* lista = ScreenTest::find<QListView>(r.lista);
        ASSERT_NE(lista, nullptr);
        ASSERT_EQ(lista->model()->rowCount(), 1);
        // The model's display text is the whole row, its parts joined by " | ".
        EXPECT_EQ(lista->model()->index(0, 0).data().toString().replace(QChar(0xA0), u' '), r.primeiraLinha);
        EXPECT_EQ(texto(r.chaveTotal), r.total);
        EXPECT_TRUE(visivel(QStringLiteral("ExportarButtonWidget")));
        ASSERT_TRUE(ScreenTest::settle());
        ScreenTest::saveScreenshot(nome(r.nome));
        // Takes this report's widgets away before the next one is opened, since the lookups go by
        // name.
        janela->popPage();
        ASSERT_TRUE(ScreenTest::settle());
    }
}

// A failed read shows the error dialog, leaves no waiting overlay and keeps the rows listed.
TEST_P(ProdutosVendidosRelPageTest, AFailedReadShowsTheErrorAndKeepsTheRows) {
    for (const Relatorio& r : kRelatorios) {
        SCOPED_TRACE(r.nome);
        ProdutosVendidosRelPage* page = (this->*r.abrir)();
        auto* espera = page->findChild<LoadWidget*>(QStringLiteral("LoadWidget"));
        ASSERT_NE(espera, nullptr);
        ASSERT_TRUE(ScreenTest::waitFor([] { return visivel(QStringLiteral("FiltrosWidget")); }));
        filtrar();
        // The first read has to succeed, as its row is what the failure must leave in place.
        ASSERT_TRUE(ScreenTest::waitFor([this] { return controller->filtrado() && !controller->loading(); }));
        if (!visivel(QStringLiteral("FiltrosWidget"))) ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltros")));
        // Set only now, so that the second read alone is held.
        consulta.reter = true;
        filtrar();
        // Once the read is known to be held, the overlay can be checked without racing its end.
        ASSERT_TRUE(ScreenTest::waitFor([this] { return consulta.retendo(); }));
        EXPECT_TRUE(espera->shown());
        // Lets the held read go on as a failure.
        consulta.soltar(true);
        ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ErrorDialog")) != nullptr; }));
        EXPECT_FALSE(controller->loading());
        EXPECT_FALSE(espera->shown());
        // The row and the total of the first read are still there.
        EXPECT_EQ(controller->vendasPorProdutoItems().size(), 1);
        EXPECT_EQ(texto(r.chaveTotal), r.total);
        closeOpenDialogs();
        // Otherwise the next report's first read would be held too and its wait would fail.
        consulta.reter = false;
        janela->popPage();
        ASSERT_TRUE(ScreenTest::settle());
    }
}

// Two tests at three sizes make six cases, each going through both reports. The last size is
// taller than it is wide.
INSTANTIATE_TEST_SUITE_P(Tamanhos, ProdutosVendidosRelPageTest,
                         ::testing::Values(ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)));

}  // namespace produtos_vendidos_rel_page_test
