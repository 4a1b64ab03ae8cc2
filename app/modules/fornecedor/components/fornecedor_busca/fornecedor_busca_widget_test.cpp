/*
 * Plays both ends of a pick in the supplier search box. In one test the route is a lambda whose
 * answer the test gives by hand; in the other the module router opens the real list over a
 * database. Each clicks the line edit, waits for the route to end and then compares the text shown
 * with the supplier the controller holds.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QVBoxLayout>

#include "app/modules/configuracoes/testdata/configuracoes_screen_test.h"
#include "app/modules/fornecedor/components/fornecedor_busca/fornecedor_busca_widget.h"
#include "app/modules/fornecedor/pages/busca/fornecedor_busca_page.h"
#include "app/modules/fornecedor/services/fornecedor_service.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/testdata/empty_test_page.h"
#include "app/testdata/app_database_test.h"
#include "testing/flow_testing.h"
#include "testing/screen_testing.h"

namespace fornecedor_busca_widget_test {

class FornecedorBuscaWidgetTest : public DialogScreenTest {};

// The route is played by the test here; the suppliers' own list answers it below.
TEST_F(FornecedorBuscaWidgetTest, TheSupplierPickedIsShownByItsTradeName) {
    QStringList abertas;
    // The lambda captures this and the path list by reference, so both are declared before the
    // controller that keeps it.
    RouteResult resposta;
    FornecedorBuscaWidgetController controller{[&](const QString& path) {
        abertas << path;
        return resposta;
    }};
    auto* box = new FornecedorBuscaWidget(&controller);
    box->setFixedWidth(340);
    emptyColumn(page(), 15)->addWidget(box, 0, Qt::AlignTop);
    ScreenTest::click(box->busca()->lineEdit());
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !abertas.isEmpty(); }));
    // Checked before any answer is given: the click alone must have asked for the route, and just
    // once.
    EXPECT_EQ(abertas, QStringList{"/configuracoes/fornecedor/buscar"});
    FornecedorDto fornecedor;
    fornecedor.base = BaseDtoFields{QStringLiteral("f1"), {}, {}, {}};
    fornecedor.razaoSocial = QStringLiteral("Distribuidora Paraná de Bebidas Ltda");
    fornecedor.nomeFantasia = QStringLiteral("Bebidas Paraná");
    resposta.give(QVariant::fromValue(fornecedor));
    ASSERT_TRUE(ScreenTest::waitFor([box] { return box->busca()->text() == "Bebidas Paraná"; }));
    EXPECT_EQ(controller.fornecedor()->base->id, "f1");
    ScreenTest::saveScreenshot(QStringLiteral("fornecedor_busca"));
}

// The box on the suppliers' own list, reached by its route through the module router: the
// supplier tapped there shows, and leaving the list without a tap keeps it.
class FornecedorBuscaNaListaTest : public ConfiguracoesScreenTest<AppDatabaseTest> {};

TEST_F(FornecedorBuscaNaListaTest, TheSupplierTappedOnTheSupplierListShowsAndLeavingTheListKeepsIt) {
    FornecedorDto bebidas;
    bebidas.base = BaseDtoFields{};
    bebidas.nomeFantasia = QStringLiteral("Bebidas Paraná");
    bebidas.razaoSocial = QStringLiteral("Distribuidora Paraná de Bebidas Ltda");
    bebidas.cpfCnpj = QStringLiteral("11444777000161");
    // The returned record replaces the one built here because chave() and the id check below read
    // base->id.
    bebidas = FornecedorService().saveOrUpdate(bebidas);
    const QString chave = FornecedorBuscaPage::chave(bebidas);
    FornecedorBuscaWidgetController controller;
    auto* box = new FornecedorBuscaWidget(&controller, window->currentPage());
    box->setGeometry(20, 20, 340, box->sizeHint().height());
    // A child created under a window that is already visible stays hidden until it is shown, and a
    // hidden box cannot be clicked.
    box->show();
    // The picking pass has to come first: the second pass closes the list without a result and
    // expects the first pass's supplier to be still there.
    for (bool escolhe : {true, false}) {
        // Set before the click, so that it is in place when the list opens.
        ScreenTest::whenShown(QStringLiteral("FornecedorBuscaPage"), [escolhe, chave](QWidget*) {
            FornecedorBuscaPage* lista =
                RoutedScreenTest::listaMostrando<FornecedorBuscaPage>(QStringLiteral("FornecedorBuscaPage"), chave);
            ASSERT_NE(lista, nullptr);
            if (escolhe)
                tocar(lista, chave);
            else
                Navigator::instance().pop();
        });
        ScreenTest::click(box->busca()->lineEdit());
        // The path is "/" again once the list has closed; only then can the box hold its final
        // text.
        ASSERT_TRUE(ScreenTest::waitFor([this] { return window->currentPageName() == QStringLiteral("/"); }));
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_EQ(box->busca()->text(), "Bebidas Paraná") << escolhe;
        ASSERT_TRUE(controller.fornecedor()) << escolhe;
        EXPECT_EQ(controller.fornecedor()->base->id, bebidas.base->id) << escolhe;
        EXPECT_EQ(ScreenTest::find(QStringLiteral("FornecedorCadastroPage")), nullptr) << "picking opens no form";
    }
}

}  // namespace fornecedor_busca_widget_test
