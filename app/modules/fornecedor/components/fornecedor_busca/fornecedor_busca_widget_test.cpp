#include <gtest/gtest.h>

#include <QLineEdit>
#include <QVBoxLayout>

#include "app/modules/fornecedor/components/fornecedor_busca/fornecedor_busca_widget.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/testdata/empty_test_page.h"
#include "testing/screen_testing.h"

namespace fornecedor_busca_widget_test {

class FornecedorBuscaWidgetTest : public DialogScreenTest {};

// The suppliers' search page is not built yet: its route is played by the test.
TEST_F(FornecedorBuscaWidgetTest, TheSupplierPickedIsShownByItsTradeName) {
    QStringList abertas;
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

}  // namespace fornecedor_busca_widget_test
