#include "app/modules/relatorios/submodules/estoque_rel/pages/estoque_rel_page.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListView>

#include "app/modules/produto/submodules/prod_grupo/services/prod_grupo_service.h"
#include "app/modules/relatorios/testdata/relatorio_database_test.h"

namespace estoque_rel_page_test {

class EstoqueRelPageTest : public relatorio_database_test::RelatorioTelaTest {
protected:
    EstoqueRelPage* abrirPagina() {
        auto* page = new EstoqueRelPage(
            controller, std::make_shared<ProdGrupoService>(std::make_shared<ProdGrupoRepositoryLocal>(), nullptr));
        abrir(page, QStringLiteral("/relatorios/rel_estoque"));
        return page;
    }

    std::shared_ptr<EstoqueRelController> controller = std::make_shared<EstoqueRelController>(
        EstoqueRelController::Servicos{std::make_shared<EstoqueRelRepositoryLocal>(), &app, nullptr, consulta.executor()});
};

// The panel opens by itself (a drawer on a narrow screen), nothing is read and the export is
// hidden until "Filtrar"; then the rows, the totals (a negative stock lowers the stock total
// and adds no cost) and the export show.
TEST_P(EstoqueRelPageTest, NothingIsReadUntilFiltrarThenTheRowsTotalsAndExportShow) {
    produto("pao", "Pão", {.estoque = 4, .custo = 2.5, .venda = 4});
    produto("devendo", "Devendo", {.estoque = -3, .custo = 10});
    abrirPagina();
    ASSERT_TRUE(ScreenTest::waitFor([] { return visivel(QStringLiteral("FiltrosWidget")); }));
    EXPECT_FALSE(controller->filtrado());
    EXPECT_TRUE(pedeFiltragem());
    EXPECT_FALSE(visivel(QStringLiteral("ExportarButtonWidget")));
    filtrar();
    ASSERT_TRUE(ScreenTest::waitFor([this] { return controller->filtrado() && !controller->loading(); }));
    auto* lista = ScreenTest::find<QListView>(QStringLiteral("Lista EstoqueProdutos"));
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->model()->rowCount(), 2);
    EXPECT_EQ(lista->model()->index(0, 0).data().toString().replace(QChar(0xA0), u' '),
              QStringLiteral("Devendo | -3 UND | P. custo: R$ 10,00 | Custo: R$ 0,00 | P. venda: R$ 0,00 | Venda: R$ 0,00"));
    EXPECT_EQ(texto(QStringLiteral("CustoTotalProdutos")), QStringLiteral("R$ 10,00"));
    EXPECT_EQ(texto(QStringLiteral("QtdTotalProdutos")), QStringLiteral("1"));
    EXPECT_TRUE(visivel(QStringLiteral("ExportarButtonWidget")));
    EXPECT_FALSE(pedeFiltragem());
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(nome("estoque_rel"));
}

// A lone minus sign is no bound: it is shown in the error dialog and nothing is read.
TEST_P(EstoqueRelPageTest, ABoundThatIsNoNumberIsRefusedBeforeAnyRead) {
    produto("pao", "Pão", {.estoque = 4});
    abrirPagina();
    ASSERT_TRUE(ScreenTest::waitFor([] { return visivel(QStringLiteral("FiltrosWidget")); }));
    auto* campo = ScreenTest::find<QLineEdit>(QStringLiteral("EstoqueMenorOuIgual"));
    ASSERT_NE(campo, nullptr);
    campo->setText(QStringLiteral("-"));
    filtrar();
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ErrorDialog")) != nullptr; }));
    EXPECT_FALSE(controller->filtrado());
    EXPECT_TRUE(controller->produtos().isEmpty());
}

// On an empty bound the minus key types the sign of a number instead of stepping from 0: "-1"
// typed is -1, not -1 followed by 1.
TEST_P(EstoqueRelPageTest, AMinusTypedIntoAnEmptyBoundStartsANegativeNumber) {
    produto("pao", "Pão", {.estoque = 4});
    produto("devendo", "Devendo", {.estoque = -3});
    produto("muito", "Devendo muito", {.estoque = -12});
    abrirPagina();
    ASSERT_TRUE(ScreenTest::waitFor([] { return visivel(QStringLiteral("FiltrosWidget")); }));
    auto* campo = ScreenTest::find<QLineEdit>(QStringLiteral("EstoqueMenorOuIgual"));
    ASSERT_NE(campo, nullptr);
    campo->setFocus();
    ASSERT_TRUE(ScreenTest::waitFor([campo] { return campo->hasFocus(); }));
    ScreenTest::press(campo, Qt::Key_Minus);
    ScreenTest::type(campo, QStringLiteral("1"));
    EXPECT_EQ(campo->text(), QStringLiteral("-1"));
    filtrar();
    ASSERT_TRUE(ScreenTest::waitFor([this] { return controller->filtrado() && !controller->loading(); }));
    QStringList listados;
    for (const ProdutoEstoqueRelDto& p : controller->produtos()) listados << p.descricao;
    EXPECT_EQ(listados, (QStringList{"Devendo", "Devendo muito"}));
}

INSTANTIATE_TEST_SUITE_P(Tamanhos, EstoqueRelPageTest,
                         ::testing::Values(ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)));

}  // namespace estoque_rel_page_test
