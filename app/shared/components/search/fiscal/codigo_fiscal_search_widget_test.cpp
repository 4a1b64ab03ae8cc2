/*
 * Checks the fiscal code search at two levels: first the static filter alone, over a table of
 * queries and expected positions, then the whole page driven by typing and clicking. The page test
 * opens the search twice, once ending with a row chosen and once with the back button. Both levels
 * share the two constant tables below, so the expected numbers are positions in those lists.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>

#include "app/shared/components/app_bar/search_bar_widget.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/search/fiscal/codigo_fiscal_search_widget.h"
#include "testing/flow_testing.h"

namespace codigo_fiscal_search_widget_test {

// The order matters to the expected positions: "1" is in the first three codes but not in 5405,
// and "terceiros" is in the descriptions at 1 and 3, which are not adjacent.
const QList<CodigoFiscalSearchItem> kCfop{{"5101", "Venda de produção do estabelecimento"},
                                          {"5102", "Venda de mercadoria de terceiros"},
                                          {"1603", "Ressarcimento de ICMS retido por substituição tributária"},
                                          {"5405", "Venda de mercadoria de terceiros, sujeita a ST"}};
// Codes with a leading zero show that matching works on text: "0" finds 01 and 07, while "01"
// finds the first alone.
const QList<CodigoFiscalSearchItem> kCst{{"01", "Operação Tributável (alíquota normal)"},
                                         {"07", "Operação Isenta da Contribuição"},
                                         {"99", "Outras Operações"}};

TEST(CodigoFiscalSearchTest, TheCodeMatchesAnywhereAsTextAndTheDescriptionInAnyCase) {
    struct Caso {
        const QList<CodigoFiscalSearchItem>& itens;
        std::optional<QString> query;
        QList<int> linhas;
    };
    // No query and an empty query are separate cases with the same result, and "xyz" covers a
    // query that leaves nothing.
    const Caso casos[] = {
        {kCfop, std::nullopt, {0, 1, 2, 3}},  {kCfop, QString(), {0, 1, 2, 3}},
        {kCfop, "1", {0, 1, 2}},              {kCfop, "TERCEIROS", {1, 3}},
        {kCfop, "icms", {2}},                 {kCfop, "xyz", {}},
        {kCst, "0", {0, 1}},                  {kCst, "01", {0}},
        {kCst, "isenta", {1}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CodigoFiscalSearchWidget::visiveis(c.itens, c.query), c.linhas) << c.query.value_or("<none>").toStdString();
}

class CodigoFiscalSearchPageTest : public DialogScreenTest {};

TEST_F(CodigoFiscalSearchPageTest, TypingNarrowsTheListAndATapAnswersThatRowOfTheGivenList) {
    // The steps are handed over before the page is pushed, because the await below ends only when
    // the page closes.
    ScreenTest::whenShown(QStringLiteral("CodigoFiscalSearchWidget"), [](QWidget* pagina) {
        auto* lista = pagina->findChild<QListWidget*>(QStringLiteral("CodigoFiscalSearchLista"));
        ASSERT_EQ(lista->count(), 4);
        EXPECT_EQ(lista->item(2)->text(), "1603 - Ressarcimento de ICMS retido por substituição tributária");
        ScreenTest::click(pagina->findChild<QWidget*>(QStringLiteral("Btn buscar")));
        auto* campo = pagina->findChild<SearchBarWidget*>()->field();
        ScreenTest::type(campo, QStringLiteral("xyz"));
        EXPECT_EQ(lista->count(), 0);
        ScreenTest::click(pagina->findChild<QWidget*>(QStringLiteral("Btn limpar busca")));
        EXPECT_EQ(lista->count(), 4) << "cleared, the whole list again";
        ScreenTest::click(pagina->findChild<QWidget*>(QStringLiteral("Btn buscar")));
        // The list now holds positions 1 and 3 of kCfop.
        ScreenTest::type(pagina->findChild<SearchBarWidget*>()->field(), QStringLiteral("terceiros"));
        ASSERT_EQ(lista->count(), 2);
        ScreenTest::settle();
        ScreenTest::saveScreenshot(QStringLiteral("codigo_fiscal_busca"));
        // Row 1 of the narrowed list is position 3 of the full one, so an answer of 3 shows that
        // the page does not return the row on screen.
        ScreenTest::clickRow(lista, lista->model()->index(1, 0));
    });
    const std::optional<int> escolhido = ScreenTest::await(
        CodigoFiscalSearchWidget::show(QStringLiteral("CFOP"), QStringLiteral("Digite para buscar"), kCfop));
    EXPECT_EQ(escolhido, 3);

    // Leaving by the back button must answer none rather than some default position.
    ScreenTest::whenShown(QStringLiteral("CodigoFiscalSearchWidget"), [](QWidget* pagina) {
        ScreenTest::click(pagina->findChild<QWidget*>(QStringLiteral("AppBarBack")));
    });
    EXPECT_FALSE(ScreenTest::await(
        CodigoFiscalSearchWidget::show(QStringLiteral("CFOP"), QStringLiteral("Digite para buscar"), kCfop)));
}

}  // namespace codigo_fiscal_search_widget_test
