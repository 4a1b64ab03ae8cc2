/*
 * Drives the search box with a fake route opener: a click asks for a path, the test answers with a
 * fee, and the box must then show its name.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QVBoxLayout>

#include "app/modules/administrativo/config_taxa_servico/components/taxa_servico_busca/taxa_servico_busca_widget.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/testdata/empty_test_page.h"
#include "testing/screen_testing.h"

namespace taxa_servico_busca_widget_test {

class TaxaServicoBuscaWidgetTest : public DialogScreenTest {};

TEST_F(TaxaServicoBuscaWidgetTest, TheFeePickedInTheTablesSettingsIsShownByName) {
    QStringList abertas;
    // The opener returns a copy of this result while it is still unanswered, and the later give()
    // has to reach the waiting controller through it.
    RouteResult resposta;
    TaxaServicoBuscaWidgetController controller{[&](const QString& path) {
        abertas << path;
        return resposta;
    }};
    auto* box = new TaxaServicoBuscaWidget(&controller);
    emptyColumn(page(), 15)->addWidget(box, 0, Qt::AlignTop);
    ScreenTest::click(box->busca()->lineEdit());
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !abertas.isEmpty(); }));
    // Comparing the whole list also fails the test if one click opened the search twice.
    EXPECT_EQ(abertas, QStringList{"/configuracoes/mesas_comandas_config/taxa_servico/buscar"});
    TaxaServicoDto taxa;
    taxa.base = BaseDtoFields{QStringLiteral("t1"), {}, {}, {}};
    taxa.nome = QStringLiteral("Serviço 10%");
    // The fee travels as a QVariant, as a real page would return it.
    resposta.give(QVariant::fromValue(taxa));
    ASSERT_TRUE(ScreenTest::waitFor([box] { return box->busca()->text() == "Serviço 10%"; }));
    EXPECT_EQ(controller.idEscolha(), "t1");
    ScreenTest::saveScreenshot(QStringLiteral("taxa_servico_busca"));
}

}  // namespace taxa_servico_busca_widget_test
