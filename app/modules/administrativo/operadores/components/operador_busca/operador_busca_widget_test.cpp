/*
 * Puts an operator search box on an empty page and checks it through its controller, with the
 * route opener replaced by one that records the path and returns an answer the test fills in
 * later. One test picks an operator through the search, the other locks the box on the operator
 * already set. The controller belongs to the fixture, so a test can change it while the box is on
 * screen.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/modules/administrativo/operadores/components/operador_busca/operador_busca_widget.h"
#include "app/modules/administrativo/operadores/testdata/operador_logado.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/testdata/empty_test_page.h"
#include "testing/screen_testing.h"

namespace operador_busca_widget_test {

class OperadorBuscaWidgetTest : public DialogScreenTest {
protected:
    QStringList abertas;
    // The opener hands this out while it is still unanswered; calling give() on the member later
    // completes the search that is waiting.
    RouteResult resposta;
    OperadorBuscaWidgetController controller{[this](const QString& path) {
        abertas << path;
        return resposta;
    }};

    // Returns the inner BuscaWidget, which holds the line edit and the clear button that the tests
    // act on.
    BuscaWidget* mostrar() {
        QVBoxLayout* column = emptyColumn(page(), 15);
        auto* box = new OperadorBuscaWidget(&controller, QStringLiteral("Usuário"));
        box->setFixedWidth(340);
        column->addWidget(box, 0, Qt::AlignTop);
        box->show();
        return box->busca();
    }
};

TEST_F(OperadorBuscaWidgetTest, TheOperatorPickedIsShownWithItsId) {
    BuscaWidget* busca = mostrar();
    EXPECT_EQ(controller.idOperador(), std::nullopt);
    ScreenTest::click(busca->lineEdit());
    // The search must have been opened before an answer is given, so the test waits for the path
    // first.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return !abertas.isEmpty(); }));
    EXPECT_EQ(abertas, QStringList{"/operador/buscar"});
    resposta.give(QVariant::fromValue(operadorLogado("Maria", EnumFuncaoOperador::gerente, "op7")));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return busca->text() == "Maria"; }));
    EXPECT_EQ(controller.idOperador(), "op7");
    EXPECT_TRUE(busca->clearButton()->isVisible());
}

TEST_F(OperadorBuscaWidgetTest, ACashiersBoxStaysGreyedOnHisOwnName) {
    BuscaWidget* busca = mostrar();
    controller.setOperador(operadorLogado("Caixa", EnumFuncaoOperador::caixa, "op1"));
    controller.setOperadorAdmin(false);
    // The inner box is fetched again after the change of mode, instead of relying on the pointer
    // taken while it was still editable.
    busca = page()->findChild<OperadorBuscaWidget*>()->busca();
    EXPECT_EQ(busca->text(), "Caixa");
    EXPECT_FALSE(busca->lineEdit()->isEnabled());
    EXPECT_EQ(busca->clearButton(), nullptr) << "no way to clear his own name";
    ScreenTest::click(busca->lineEdit());
    // Pending events are let through first, otherwise the empty list would only show that nothing
    // had opened yet.
    ScreenTest::settle();
    EXPECT_TRUE(abertas.isEmpty()) << "a tap opens no search";
    EXPECT_EQ(controller.idOperador(), "op1");
    ScreenTest::saveScreenshot(QStringLiteral("operador_busca_caixa"));
}

}  // namespace operador_busca_widget_test
