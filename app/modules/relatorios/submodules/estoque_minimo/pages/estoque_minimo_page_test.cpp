/*
 * Runs the minimum-stock page over a seeded database at several window sizes, with two parts under
 * the test's control. The query executor can hold a read and then let it go or fail, and the route
 * opener records each request instead of showing a form. A test closes that form by giving a
 * result to fechamento, which lets the controller go on to its next read. Products have to be
 * inserted before abrirPagina(), because the page reads as soon as it is shown.
 */
#include "app/modules/relatorios/submodules/estoque_minimo/pages/estoque_minimo_page.h"

#include <gtest/gtest.h>

#include <QListView>

#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/relatorios/components/exportar_button_widget.h"
#include "app/modules/relatorios/testdata/relatorio_database_test.h"
#include "app/shared/components/info/nenhum_registro_widget.h"

namespace estoque_minimo_page_test {

class EstoqueMinimoPageTest : public relatorio_database_test::RelatorioTelaTest {
protected:
    EstoqueMinimoPage* abrirPagina() {
        auto* page = new EstoqueMinimoPage(controller);
        abrir(page, QStringLiteral("/relatorios/estoque_minimo"));
        return page;
    }

    // Sorted because the query asks for no order, so the expected lists are written
    // alphabetically. A missing list gives a marker text, which fails the comparison instead of
    // crashing.
    QStringList linhas() const {
        QStringList textos;
        auto* lista = ScreenTest::find<QListView>(QStringLiteral("Lista EstoqueMinimo"));
        if (!lista) return {QStringLiteral("<no list>")};
        for (int i = 0; i < lista->model()->rowCount(); ++i) textos << lista->model()->index(i, 0).data().toString();
        textos.sort();
        return textos;
    }

    QList<std::pair<QString, QVariantMap>> abertas;
    // The pending close of the last form opened. The controller waits on the copy returned to it,
    // and give() on this member ends that wait.
    RouteResult fechamento;
    std::shared_ptr<EstoqueMinimoController> controller = std::make_shared<EstoqueMinimoController>(
        EstoqueMinimoController::Servicos{std::make_shared<ProdutoRepositoryLocal>(), &app, nullptr, consulta.executor(),
                                          [this](const QString& path, const QVariantMap& data) {
                                              abertas.append({path, data});
                                              // A new result for each form, so a close given for
                                              // an earlier one does not end the next at once.
                                              fechamento = RouteResult();
                                              return fechamento;
                                          }});
};

// Only a minimum above 0 counts, a missing stock reads as 0, and each number shows the
// decimals of its unit or, for the stock, its own when it has more.
TEST_P(EstoqueMinimoPageTest, OpeningListsTheLiveProductsBelowAMinimumAboveZero) {
    // A unit with three decimals, for the product whose numbers must read "1,500" and "1,000".
    unidade(QStringLiteral("kg"), QStringLiteral("Quilo de teste"), 3);
    // Left out although -4 is below 0, because its minimum is not above 0. The next one is left
    // out because 5 is not below 5.
    produto("sem-minimo", "Sem mínimo", {.estoque = -4, .minimo = 0});
    produto("no-minimo", "No mínimo", {.estoque = 5, .minimo = 5});
    produto("abaixo", "Abaixo", {.estoque = 4, .minimo = 5});
    produto("nulo", "Nulo", {.estoque = QVariant(), .minimo = 5});
    produto("apagado", "Apagado", {.estoque = 1, .minimo = 5});
    apagar("produto", "apagado");
    produto("pesado", "Pesado", {.estoque = 1, .minimo = 1.5, .unidade = "kg"});
    produto("fracionado", "Fracionado", {.estoque = 2.25, .minimo = 3});
    abrirPagina();
    // The page reads from a timer, so the test waits for rows as well as for the end of loading.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return !controller->produtos().isEmpty() && !controller->isLoading(); }));
    EXPECT_EQ(linhas(), (QStringList{"Abaixo | 5 | 4", "Fracionado | 3 | 2,25", "Nulo | 5 | 0", "Pesado | 1,500 | 1,000"}));
    EXPECT_TRUE(visivel(QStringLiteral("ExportarButtonWidget")));
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(nome("estoque_minimo"));
}

TEST_P(EstoqueMinimoPageTest, AFailedReadShowsTheErrorLeavesNoSpinnerAndKeepsTheRows) {
    produto("abaixo", "Abaixo", {.estoque = 4, .minimo = 5});
    abrirPagina();
    ASSERT_TRUE(ScreenTest::waitFor([this] { return controller->produtos().size() == 1 && !controller->isLoading(); }));
    // Holds the next read so the waiting state can be seen; soltar(true) then ends it with a
    // failure. It is set again before each read that has to fail.
    consulta.reter = true;
    QCoro::Task<> leitura = controller->carregarProdutosEstoqueMinimo();
    ASSERT_TRUE(ScreenTest::waitFor([this] { return consulta.retendo(); }));
    EXPECT_TRUE(carregando());
    consulta.soltar(true);
    // Called on the controller directly, the failure comes out of the task and no dialog takes it.
    EXPECT_THROW(ScreenTest::await(std::move(leitura)), AppException);
    EXPECT_FALSE(controller->isLoading());
    EXPECT_FALSE(carregando());
    // The rest opens the kept row: without it there is nothing to go on.
    ASSERT_EQ(linhas(), QStringList{"Abaixo | 5 | 4"});
    // The screen's own load shows its failure in the dialog.
    consulta.reter = true;
    // Runs up to the wait for the form before returning, so the close on the next line already has
    // a form to end. The failure is that of the read that follows.
    QCoro::Task<> doMenu = controller->toProdutoRoute(controller->produtos().first());
    fechamento.give(std::nullopt);
    ASSERT_TRUE(ScreenTest::waitFor([this] { return consulta.retendo(); }));
    consulta.soltar(true);
    EXPECT_THROW(ScreenTest::await(std::move(doMenu)), AppException);
    auto* lista = ScreenTest::find<QListView>(QStringLiteral("Lista EstoqueMinimo"));
    ASSERT_NE(lista, nullptr);
    consulta.reter = true;
    // Goes through the page's own click handler, so this time the failure ends in the dialog
    // instead of reaching the test.
    emit lista->clicked(lista->model()->index(0, 0));
    fechamento.give(std::nullopt);
    ASSERT_TRUE(ScreenTest::waitFor([this] { return consulta.retendo(); }));
    consulta.soltar(true);
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("ErrorDialog")) != nullptr; }));
    EXPECT_FALSE(carregando());
    EXPECT_EQ(linhas(), QStringList{"Abaixo | 5 | 4"});
}

// A row opens the product's form with its record; once the form closes the list is read again,
// and a product brought up to its minimum there has left it.
TEST_P(EstoqueMinimoPageTest, ARowOpensTheProductFormAndItsClosingReadsTheListAgain) {
    produto("abaixo", "Abaixo", {.estoque = 4, .minimo = 5});
    produto("outro", "Outro", {.estoque = 1, .minimo = 2});
    abrirPagina();
    ASSERT_TRUE(ScreenTest::waitFor([this] { return controller->produtos().size() == 2 && !controller->isLoading(); }));
    auto* lista = ScreenTest::find<QListView>(QStringLiteral("Lista EstoqueMinimo"));
    ASSERT_NE(lista, nullptr);
    // The row order is not fixed, so the test looks up where "Abaixo" landed before clicking it.
    const int linha = controller->produtos().at(0).descricao == QStringLiteral("Abaixo") ? 0 : 1;
    emit lista->clicked(lista->model()->index(linha, 0));
    // No wait is needed: the click runs straight through to the route opener before emit returns.
    ASSERT_EQ(abertas.size(), 1);
    EXPECT_EQ(abertas[0].first, QStringLiteral("/produto/atualizar"));
    EXPECT_EQ(abertas[0].second.value(QStringLiteral("produto")).value<ProdutoDto>().base->id, QStringLiteral("abaixo"));
    // Raises the stock to exactly the minimum, and 5 < 5 is false, so the next read drops the
    // product.
    db()->execute("UPDATE produto SET qtd_estoque = 5 WHERE id_produto = 'abaixo'");
    fechamento.give(std::nullopt);
    ASSERT_TRUE(ScreenTest::waitFor([this] { return controller->produtos().size() == 1 && !controller->isLoading(); }));
    EXPECT_EQ(linhas(), QStringList{"Outro | 2 | 1"});
    // An empty record has no id and is refused before a route is opened.
    EXPECT_THROW(ScreenTest::await(controller->toProdutoRoute(ProdutoDto())), AppException);
}

// Repeats each test for a landscape, a smaller and a portrait window.
INSTANTIATE_TEST_SUITE_P(Tamanhos, EstoqueMinimoPageTest,
                         ::testing::Values(ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)));

}  // namespace estoque_minimo_page_test
