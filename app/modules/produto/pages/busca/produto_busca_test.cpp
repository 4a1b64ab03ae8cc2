/*
 * Checks the product list at two levels over one small catalogue: the controller's order and
 * search called directly, then the routed page with its rows, search, form navigation and picking.
 * The page tests go in by route, wait until the list shows an expected number of rows, and then
 * read or tap. Expected search results on the page come mainly from the controller's own `where`,
 * whose answers the first test pins with literal lists. The row counts rest on the fixture's six
 * products, so one more there changes several expectations.
 */
#include <gtest/gtest.h>

#include <QLineEdit>

#include "app/modules/produto/cadastro/pages/produto_cadastro_page.h"
#include "app/modules/produto/classes/filter_produto_by_text.h"
#include "app/modules/produto/pages/busca/produto_busca_controller.h"
#include "app/modules/produto/pages/busca/produto_busca_page.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/testdata/produto_rotas_test_module.h"
#include "app/modules/produto/testdata/produtos_lista_database_test.h"
#include "app/shared/router/injector.h"
#include "app/shared/router/modular.h"
#include "app/shared/testdata/routed_screen_test.h"
#include "testing/flow_testing.h"

namespace produto_busca_test {

class CatalogoTest : public ProdutosListaDatabaseTest {
protected:
    // A controller of the test's own on the fixture's service, apart from the one the page holds,
    // so that the answers of the two can be compared.
    ProdutoBuscaController lista{service};
};

// Without accents and case the first three compare as abacaxi, acucar, agua: b, c, g at the second
// letter. A plain code-point order would put abacaxi after PIZZA and Água last.
const QStringList kEmOrdem = {"abacaxi Pérola",        "Açúcar Refinado", "Água Mineral 500ml", "banana prata",
                              "Café Torrado SÃO João", "PIZZA Calabresa"};

TEST_F(CatalogoTest, TheListOrdersByDescriptionIgnoringAccentsAndCaseAndSearchesByBarcodeOrEveryWord) {
    const QList<ProdutoDto> todos = lista.fetch();
    EXPECT_EQ(descricoes(todos), kEmOrdem);
    struct Caso {
        QString texto;
        QStringList esperados;
    };
    // Words match anywhere inside a description and in whatever order: `ra` is found in Mineral,
    // prata and Torrado, while `pizza doce` fails because one of its two words is missing.
    const QList<Caso> casos{
        {"", kEmOrdem},
        {"   ", kEmOrdem},
        // A barcode of exactly one product lists it alone, whatever the descriptions hold.
        {"7891000100103", {"Água Mineral 500ml"}},
        {"7890000000001", {"Café Torrado SÃO João"}},
        // Shared by two products: the words decide, and no description holds it.
        {"555", {}},
        {"789100010010", {}},  // part of a code is not a code
        {"cafe sao", {"Café Torrado SÃO João"}},
        {"JOÃO  café", {"Café Torrado SÃO João"}},
        {"agua", {"Água Mineral 500ml"}},
        {"a", {"abacaxi Pérola", "Açúcar Refinado", "Água Mineral 500ml", "banana prata", "Café Torrado SÃO João",
               "PIZZA Calabresa"}},
        {"ra", {"Água Mineral 500ml", "banana prata", "Café Torrado SÃO João"}},
        {"perola abacaxi", {"abacaxi Pérola"}},
        {"pizza doce", {}},
    };
    for (const Caso& caso : casos) {
        EXPECT_EQ(descricoes(lista.where(todos, caso.texto)), caso.esperados) << caso.texto.toStdString();
    }
}

// Only a text with no characters differs: three blanks still give the whole catalogue on both
// sides, as the test above shows for the list.
TEST_F(CatalogoTest, TheStockScreensSearchIsTheListsOneButGivesNothingForAnEmptyText) {
    const QList<ProdutoDto> todos = lista.fetch();
    EXPECT_TRUE(FilterProdutoByText::filter(QString(), todos).isEmpty());
    for (const char* texto : {"   ", "7891000100103", "555", "cafe sao", "ra"}) {
        EXPECT_EQ(descricoes(FilterProdutoByText::filter(QString::fromUtf8(texto), todos)),
                  descricoes(lista.where(todos, QString::fromUtf8(texto))))
            << texto;
    }
}

// The list reached as the dashboard reaches it, with the real product module.
class ProdutoBuscaPageTest : public RoutedScreenTest<CatalogoTest> {
protected:
    std::shared_ptr<Module> rootModule() override { return std::make_shared<ProdutoRotasTestModule>(); }

    // Waits for the page and for its row count, since the products may arrive after the page is
    // shown. `filtered()` follows the search, so with a search on, the count to pass is that of
    // the rows shown.
    static ProdutoBuscaPage* pagina(qsizetype linhas = 6) {
        return ScreenTest::shownWhen<ProdutoBuscaPage>(QStringLiteral("ProdutoBuscaPage"), [linhas](ProdutoBuscaPage* shown) {
            return shown->filtered().size() == linhas;
        });
    }

    static DefaultListTile tile(ProdutoBuscaPage* page, const QString& id) {
        return page->model().data(page->indexOfKey(id), default_list_roles::kTile).value<DefaultListTile>();
    }
};

TEST_F(ProdutoBuscaPageTest, EachRowShowsGroupPriceAndStockAndAMultiFlavourProductOnlyItsNote) {
    Modular::instance().pushReplacementNamed(QStringLiteral("/produto/"));
    ProdutoBuscaPage* page = pagina();
    ASSERT_NE(page, nullptr);
    // The list opens with its search open, and what the operator types goes there.
    ASSERT_TRUE(ScreenTest::waitFor([page] { return page->searchBar()->field()->hasFocus(); }));
    const DefaultListTile linhaAgua = tile(page, agua.base->id);
    EXPECT_EQ(linhaAgua.title, "Água Mineral 500ml");
    EXPECT_EQ(linhaAgua.subtitle, agua.prodGrupo.descricao + " - " + agua.prodSubgrupo.descricao);
    EXPECT_FALSE(agua.prodGrupo.descricao.isEmpty());
    // The space after R$ is a no-break one (U+00A0); a normal space would not compare equal.
    EXPECT_EQ(linhaAgua.trailing, QStringLiteral("R$\u00a02,50"));
    EXPECT_EQ(linhaAgua.trailingSubtitle, "10 UN");
    EXPECT_TRUE(linhaAgua.note.isEmpty());
    const DefaultListTile linhaPizza = tile(page, pizza.base->id);
    EXPECT_EQ(linhaPizza.note, "Multissabor");
    EXPECT_TRUE(linhaPizza.trailing.isEmpty());
    EXPECT_TRUE(linhaPizza.trailingSubtitle.isEmpty());
    for (QSize size : {ScreenTest::kLandscape, QSize(1024, 768), ScreenTest::kPortrait}) {
        window->resize(size);
        ScreenTest::saveScreenshot(QStringLiteral("produto_busca_%1x%2").arg(size.width()).arg(size.height()));
    }

    // The page shows what the controller's `where` answers, through its prepared search.
    for (const char* texto : {"cafe sao", "7891000100103", "555", "ra"}) {
        buscar(page, QString::fromUtf8(texto));
        EXPECT_EQ(descricoes(page->filtered()), descricoes(lista.where(page->items(), QString::fromUtf8(texto)))) << texto;
    }
    buscar(page, QStringLiteral("ÁGUA"));
    EXPECT_EQ(descricoes(page->filtered()), QStringList{"Água Mineral 500ml"});
    ScreenTest::saveScreenshot(QStringLiteral("produto_busca_filtrada"));

    // A product saved on its form reaches the open list through the module's controller,
    // searched and ordered as the others.
    ProdutoDto renomeado = agua;
    renomeado.descricao = QStringLiteral("Água com gás");
    // The search for ÁGUA is still on, so the new name has to match it to be seen. One entry is
    // expected, which also proves that the old name was replaced and not kept beside it.
    Modular::get<ProdutoBuscaController>()->notifyOnDataChanged(renomeado, false);
    EXPECT_EQ(descricoes(page->filtered()), QStringList{"Água com gás"});
    // With true the product leaves the list. It was the only match, so the filtered rows end empty
    // while the whole list goes from six to five.
    Modular::get<ProdutoBuscaController>()->notifyOnDataChanged(renomeado, true);
    EXPECT_TRUE(page->filtered().isEmpty());
    EXPECT_EQ(page->items().size(), 5);
}

// A tapped row opens the product's form on that record, the add button a new product's form,
// and a product saved there joins the list behind it.
TEST_F(ProdutoBuscaPageTest, ATappedRowOpensItsFormWithTheRecordAndTheAddButtonANewOne) {
    db()->execute("INSERT INTO dados_empresa (id_dados_empresa, cpf_cnpj, nome) VALUES ('e1', '11222333000181', 'Loja')");
    Modular::instance().pushReplacementNamed(QStringLiteral("/produto/"));
    ProdutoBuscaPage* page = pagina();
    ASSERT_NE(page, nullptr);
    // The description field tells the forms apart: it holds the record's text for an edit and is
    // empty for a new product. Waiting for the loading to end keeps the test from reading a form
    // not filled yet.
    const auto formularioCom = [](const QString& descricao) {
        return ScreenTest::shownWhen<ProdutoCadastroPage>(QStringLiteral("ProdutoCadastroPage"), [descricao](ProdutoCadastroPage* p) {
            auto* campo = ScreenTest::find<QLineEdit>(QStringLiteral("TextForm descricao"));
            return !p->controller().isLoading() && campo && campo->text() == descricao;
        });
    };
    tocar(page, cafe.base->id);
    ProdutoCadastroPage* aberto = formularioCom(cafe.descricao);
    ASSERT_NE(aberto, nullptr);
    EXPECT_EQ(window->currentPageName(), QStringLiteral("/produto/atualizar"));
    EXPECT_EQ(aberto->controller().produto()->base().id, cafe.base->id);
    Navigator::instance().pop();
    ASSERT_EQ(pagina(), page);

    ScreenTest::click(ScreenTest::find(QStringLiteral("FAB")));
    ProdutoCadastroPage* novo = formularioCom(QString());
    ASSERT_NE(novo, nullptr);
    EXPECT_EQ(window->currentPageName(), QStringLiteral("/produto/adicionar"));
    EXPECT_FALSE(novo->controller().canDelete());
    digitar(QStringLiteral("TextForm descricao"), QStringLiteral("Bolo de milho"));
    digitar(QStringLiteral("TextForm preco venda"), QStringLiteral("1250"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));
    // Six rows and the saved one; the wait covers the save and the form's closing.
    ProdutoBuscaPage* depois = pagina(7);
    ASSERT_EQ(depois, page) << "the form closed onto the same list, which now holds the product";
    EXPECT_TRUE(descricoes(page->filtered()).contains(QStringLiteral("Bolo de milho")));
}

QCoro::Task<std::optional<QVariant>> escolher() { co_return co_await Modular::instance().pushNamed(QStringLiteral("/produto/buscar")); }

TEST_F(ProdutoBuscaPageTest, PickingAProductAnswersItsRecord) {
    // Registered before the route is pushed, because the `await` below holds the test until the
    // route answers, and nothing after it could tap the row.
    ScreenTest::whenShown(QStringLiteral("ProdutoBuscaPage"), [&](QWidget*) {
        ProdutoBuscaPage* page = pagina();
        ASSERT_NE(page, nullptr);
        buscar(page, QStringLiteral("7890000000001"));
        tocar(page, cafe.base->id);
    });
    const std::optional<QVariant> resposta = ScreenTest::await(escolher());
    ASSERT_TRUE(resposta && resposta->canConvert<ProdutoDto>());
    EXPECT_EQ(resposta->value<ProdutoDto>().base->id, cafe.base->id);
}

}  // namespace produto_busca_test
