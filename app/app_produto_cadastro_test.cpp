#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include "app/app_module.h"
#include "app/app_schema.h"
#include "app/app_widget.h"
#include "app/modules/produto/cadastro/pages/produto_cadastro_page.h"
#include "app/modules/produto/pages/busca/produto_busca_page.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/scaffold_form/testdata/form_loaded.h"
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
        // The form's first-visit tour comes a moment after the form, at no fixed point of these
        // walks: seen already, it cannot cover a click or a read of the form's pixels.
        SQFLiteHelper().getDb()->execute("UPDATE app_config SET tutorial_cadastro_automatico_produto = 1");
        ASSERT_EQ(SQFLiteHelper().getDb()->rawQuery("SELECT COUNT(*) FROM app_config WHERE tutorial_cadastro_automatico_produto = 1")
                      .first()
                      .first()
                      .toInt(),
                  1);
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

// In homologation the "NFC-e HOM" ribbon crosses the window's bottom-right corner, which a field
// of the long form reaches when scrolled to the window's edge on a portrait counter: the band
// passes behind the field and its search button, which show as they do without the ribbon.
TEST_F(AppProdutoCadastroTest, TheHomologationRibbonPassesBehindAFieldAtThePortraitWindowsCorner) {
    const QSize retrato(768, 1366);
    window.resize(retrato);
    Modular::instance().navigate(QStringLiteral("/dashboard/"));
    ScreenTest::click(ScreenTest::shownWhen(QStringLiteral("BtnProdutos")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("ProdutoBuscaPage")), nullptr);
    ScreenTest::click(ScreenTest::find(QStringLiteral("FAB")));
    auto* form = ScreenTest::shownWhen<ProdutoCadastroPage>(QStringLiteral("ProdutoCadastroPage"),
                                                            [](ProdutoCadastroPage* page) { return showsItsFields(page); });
    ASSERT_NE(form, nullptr);
    auto* banner = new BannerWidget(&window);
    banner->setBottomRight(QStringLiteral("NFC-e HOM"));
    banner->show();

    auto* cest = ScreenTest::find<QLineEdit>(QStringLiteral("Busca widget cest"));
    ASSERT_NE(cest, nullptr);
    QScrollArea* rolagem = nullptr;
    for (QWidget* w = cest->parentWidget(); w && !rolagem; w = w->parentWidget()) rolagem = qobject_cast<QScrollArea*>(w);
    ASSERT_NE(rolagem, nullptr);
    QToolButton* lupa = nullptr;
    for (QToolButton* botao : cest->findChildren<QToolButton*>())
        if (botao->isVisible() && botao->toolTip() == QStringLiteral("Buscar")) lupa = botao;
    ASSERT_NE(lupa, nullptr);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return banner->size() == retrato && rolagem->verticalScrollBar()->maximum() > 0; }));

    // Scrolled until the band crosses the field's search button, half out of sight at the edge.
    const auto areaNaJanela = [&](QWidget* w) {
        return w->visibleRegion().translated(w->mapTo(&window, QPoint(0, 0))).boundingRect();
    };
    QScrollBar* barra = rolagem->verticalScrollBar();
    bool cruza = false;
    for (int valor = barra->minimum(); valor <= barra->maximum() && !cruza; ++valor) {
        barra->setValue(valor);
        const QRect botao = areaNaJanela(lupa);
        cruza = !botao.isEmpty() && botao.bottom() >= retrato.height() - 1 &&
                banner->ribbonArea(true).intersects(QPolygonF(QRectF(botao)));
    }
    ASSERT_TRUE(cruza) << "no scroll puts the search button under the band";
    const QRect campo = areaNaJanela(cest);
    ASSERT_TRUE(banner->ribbonArea(true).intersects(QPolygonF(QRectF(campo))));
    ScreenTest::settle(300);
    const QImage comFaixa = window.grab(campo).toImage();
    banner->hide();
    ScreenTest::settle(300);
    const QImage semFaixa = window.grab(campo).toImage();
    banner->show();
    EXPECT_EQ(comFaixa, semFaixa) << "the band was drawn over the field";
    ScreenTest::settle(300);
    ScreenTest::saveScreenshot(QStringLiteral("produto_cadastro_campo_sob_faixa_homologacao_768x1366"));
}

}  // namespace
