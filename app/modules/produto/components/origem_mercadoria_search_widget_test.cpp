/*
 * Drives the origin picker through its dialog: the page handler is registered first, then show is
 * awaited, and the handler types, records the rows and taps one while that await is pending. The
 * checks after the await compare what the handler stored in dica and achadas.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>

#include "app/modules/produto/components/origem_mercadoria_search_widget.h"
#include "app/shared/components/app_bar/search_bar_widget.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "testing/flow_testing.h"

namespace origem_mercadoria_search_widget_test {

using OrigemMercadoriaSearchTest = DialogScreenTest;

// The numeric origin codes are matched as text like the other tables' codes: "8" is the code 8
// and the description of 0 that names it; the tapped row answers the origin record itself.
TEST_F(OrigemMercadoriaSearchTest, ListsTheNineOriginsFindsByCodeAsTextAndAnswersTheTappedOrigin) {
    QString dica;
    QStringList achadas;
    ScreenTest::whenShown(QStringLiteral("CodigoFiscalSearchWidget"), [&](QWidget* pagina) {
        auto* lista = pagina->findChild<QListWidget*>(QStringLiteral("CodigoFiscalSearchLista"));
        ASSERT_EQ(lista->count(), 9);
        EXPECT_EQ(lista->item(0)->text(), "0 - Nacional, exceto as indicadas nos códigos 3, 4, 5 e 8");
        ScreenTest::click(pagina->findChild<QWidget*>(QStringLiteral("Btn buscar")));
        QLineEdit* campo = pagina->findChild<SearchBarWidget*>()->field();
        dica = campo->placeholderText();
        ScreenTest::type(campo, QStringLiteral("8"));
        // Every code is a single digit from 0 to 8, so the first character of a row's text is its
        // whole code.
        for (int i = 0; i < lista->count(); ++i) achadas << lista->item(i)->text().left(1);
        ScreenTest::settle();
        ScreenTest::saveScreenshot(QStringLiteral("origem_mercadoria_busca"));
        // Row 1 of the filtered list is code 8; in the full list it would be code 1, so the answer
        // also shows that the tap is resolved against the filtered rows.
        ScreenTest::clickRow(lista, lista->model()->index(1, 0));
    });
    const std::optional<OrigemMercadoriaDto> escolhida =
        ScreenTest::await(OrigemMercadoriaSearchWidget::show(OrigemMercadoriaDto::values()));
    EXPECT_EQ(dica, "Busque pelo código ou descrição...");
    EXPECT_EQ(achadas, QStringList({"0", "8"}));
    ASSERT_TRUE(escolhida);
    EXPECT_EQ(escolhida->codigo, 8);
    EXPECT_EQ(escolhida->descricao, "Nacional, mercadoria ou bem com Conteúdo de Importação superior a 70%");
}

}  // namespace origem_mercadoria_search_widget_test
