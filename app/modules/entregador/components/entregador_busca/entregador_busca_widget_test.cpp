/*
 * Takes the driver search box from a click to the shown name on a test page, with a function in
 * place of the router that records the path and returns a result completed by hand.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QVBoxLayout>

#include "app/modules/entregador/components/entregador_busca/entregador_busca_widget.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/testdata/empty_test_page.h"
#include "testing/screen_testing.h"

namespace entregador_busca_widget_test {

class EntregadorBuscaWidgetTest : public DialogScreenTest {};

TEST_F(EntregadorBuscaWidgetTest, TheDriverPickedOnTheDriversPageIsShownByName) {
    QStringList abertas;
    RouteResult resposta;
    // Captured by reference, so `abertas` and `resposta` are declared first and destroyed after
    // the controller.
    EntregadorBuscaWidgetController controller{[&](const QString& path) {
        abertas << path;
        return resposta;
    }};
    auto* box = new EntregadorBuscaWidget(&controller);
    emptyColumn(page(), 15)->addWidget(box, 0, Qt::AlignTop);
    ScreenTest::click(box->busca()->lineEdit());
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !abertas.isEmpty(); }));
    EXPECT_EQ(abertas, QStringList{"/configuracoes/entregador/buscar"});
    EntregadorConfigDto joao;
    joao.base = BaseDtoFields{QStringLiteral("e1"), {}, {}, {}};
    joao.nome = QStringLiteral("João Motoboy");
    // The whole dto travels in a QVariant, which needs its declared metatype; the name need not
    // appear at once, hence the wait.
    resposta.give(QVariant::fromValue(joao));
    ASSERT_TRUE(ScreenTest::waitFor([box] { return box->busca()->text() == "João Motoboy"; }));
    EXPECT_EQ(controller.entregador(), joao);
}

}  // namespace entregador_busca_widget_test
