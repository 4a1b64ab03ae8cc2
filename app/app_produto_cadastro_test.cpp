#include <gtest/gtest.h>

#include <QLineEdit>

#include "app/app_module.h"
#include "app/app_schema.h"
#include "app/modules/produto/cadastro/pages/produto_cadastro_page.h"
#include "app/modules/produto/pages/busca/produto_busca_page.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/router/modular.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "testing/screen_testing.h"
#include "testing/temp_folder.h"

namespace {

// The whole application on a fresh folder: the dashboard's "Produtos" opens the product list,
// its add button the product form, and the product saved there is a row of the list.
class AppProdutoCadastroTest : public WorkingFolderTest {
protected:
    void SetUp() override {
        WorkingFolderTest::SetUp();
        AppSchema::registrar();
        Modular::instance().start(std::make_shared<AppModule>());
        SQFLiteHelper().getDb()->execute(
            "INSERT INTO dados_empresa (id_dados_empresa, cpf_cnpj, nome) VALUES ('e1', '11222333000181', 'Loja')");
        Navigator::instance().setMainWindow(&window);
        ScreenTest::showAt(&window);
    }
    void TearDown() override {
        ScreenTest::stopWatching();
        Modular::instance().stop();
        Navigator::instance().setMainWindow(nullptr);
        SQFLiteHelper::closeDb();
        WorkingFolderTest::TearDown();
    }

    MainWindow window;
};

TEST_F(AppProdutoCadastroTest, TheDashboardsProductsAddOpensTheFormAndTheSavedProductJoinsTheList) {
    Modular::instance().navigate(QStringLiteral("/dashboard/"));
    ScreenTest::click(ScreenTest::shownWhen(QStringLiteral("BtnProdutos")));
    auto* lista = ScreenTest::shownWhen<ProdutoBuscaPage>(QStringLiteral("ProdutoBuscaPage"));
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(window.currentPageName(), QStringLiteral("/produto/"));

    ScreenTest::click(ScreenTest::find(QStringLiteral("FAB")));
    auto* form = ScreenTest::shownWhen<ProdutoCadastroPage>(QStringLiteral("ProdutoCadastroPage"), [](ProdutoCadastroPage* page) {
        auto* unidade = ScreenTest::find<QLineEdit>(QStringLiteral("Busca widget unidade"));
        return !page->controller().isLoading() && unidade && unidade->text() == QStringLiteral("UN");
    });
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(window.currentPageName(), QStringLiteral("/produto/adicionar"));
    ScreenTest::type(ScreenTest::find(QStringLiteral("TextForm descricao")), QStringLiteral("Pao de queijo"));
    ScreenTest::type(ScreenTest::find(QStringLiteral("TextForm preco venda")), QStringLiteral("1250"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Salvar")));

    ASSERT_TRUE(ScreenTest::waitFor([&] { return !ScreenTest::find(QStringLiteral("ProdutoCadastroPage")); }))
        << "the save closes the form";
    ASSERT_EQ(window.currentPageName(), QStringLiteral("/produto/"));
    ASSERT_TRUE(ScreenTest::waitFor([lista] { return lista->filtered().size() == 1; })) << "a fresh catalogue holds only it";
    EXPECT_EQ(lista->filtered().first().descricao, QStringLiteral("Pao de queijo"));
    EXPECT_EQ(lista->filtered().first().precoVenda, 12.5);
}

}  // namespace
