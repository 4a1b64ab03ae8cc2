/*
 * Opens the reports menu through the real router and main window, types into it as an operator
 * would and compares the titles drawn. A small root module supplies the app and mounts the reports
 * module, and each test starts and stops the router around its own window. Titles are read back
 * from the visible widgets, so the checks cover the drawing as well as the controller.
 */
#include "app/modules/relatorios/pages/relatorios_page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextDocumentFragment>

#include "app/app_controller.h"
#include "app/modules/relatorios/controllers/relatorios_controller.h"
#include "app/modules/relatorios/relatorios_module.h"
#include "app/shared/components/app_bar/search_bar_widget.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/menus/menu_text_widget.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/modular.h"
#include "testing/screen_testing.h"

namespace relatorios_page_test {

// The least the router needs to reach the menu: the test's own AppController bound as an instance,
// and the reports module mounted under its path.
class RaizTeste : public Module {
public:
    explicit RaizTeste(std::shared_ptr<AppController> app) : app_(std::move(app)) {}
    std::vector<Binding> binds() const override { return {Bind::instance<AppController>(app_)}; }
    std::vector<ModuleRoute> routes() const override {
        return {ModuleRoute::mount(QStringLiteral("/relatorios"), std::make_shared<RelatoriosModule>())};
    }

private:
    std::shared_ptr<AppController> app_;
};

// The label may hold rich text, so the markup is stripped before comparing. Anything but a label
// gives an empty string.
QString textoDe(QWidget* widget) {
    auto* label = qobject_cast<QLabel*>(widget);
    return label ? QTextDocumentFragment::fromHtml(label->text()).toPlainText() : QString();
}

// An entry's first text widget is taken as its title; later ones are ignored.
QStringList titulosDesenhados() {
    QStringList titulos;
    for (QWidget* item : ScreenTest::visibleWidgets(QStringLiteral("MenuItemWidget"))) {
        const auto texts = item->findChildren<MenuTextWidget*>();
        if (!texts.isEmpty()) titulos << textoDe(texts.first());
    }
    return titulos;
}

class RelatoriosPageTest : public ::testing::TestWithParam<QSize> {
protected:
    // The router has to be running with its modules before abrir() navigates.
    void SetUp() override {
        AppTheme().apply(*qApp);
        app = std::make_shared<AppController>();
        Modular::instance().start(std::make_shared<RaizTeste>(app));
        window = std::make_unique<MainWindow>();
        ScreenTest::showAt(window.get(), GetParam());
    }
    // The window goes first, while the router and the app its pages use still exist.
    void TearDown() override {
        window.reset();
        Modular::instance().stop();
        app.reset();
    }

    // Null when the page does not appear or does not settle, so callers assert on it before use.
    RelatoriosPage* abrir() {
        Modular::instance().navigate(QStringLiteral("/relatorios/"));
        // The menu is drawn once the page has laid it out.
        auto* page = ScreenTest::shownWhen<RelatoriosPage>(QStringLiteral("RelatoriosPage"),
                                                           [](RelatoriosPage*) { return !titulosDesenhados().isEmpty(); });
        return page && ScreenTest::settle() ? page : nullptr;
    }

    // Types as the operator does: each key goes where the focus is.
    static void digitar(QWidget* page, const QString& text) {
        // The focus is looked up again for each key: the first goes to the page, and the following
        // ones to the search field once it has taken the focus.
        for (const QChar c : text) QTest::keyClicks(QApplication::focusWidget() ? QApplication::focusWidget() : page, c);
    }

    // For example "1024x768"; it keeps the screenshots of the sizes apart.
    static QString nomeDoTamanho() { return QStringLiteral("%1x%2").arg(GetParam().width()).arg(GetParam().height()); }

    std::shared_ptr<AppController> app;
    std::unique_ptr<MainWindow> window;
};

TEST_P(RelatoriosPageTest, TypingWithNoFieldFocusedSearchesTheMenuAndClearingShowsItWhole) {
    RelatoriosPage* page = abrir();
    ASSERT_NE(page, nullptr);
    // Groups in menu order, entries sorted within each: 8 + 1 + 2 + 4 = 15 titles. No fiscal
    // report is among them, as no company has been loaded.
    const QStringList todos{"Comissões sobre vendas", "Deliveries finalizados", "Evolução de vendas",
                            "Extrato de devoluções de vendas", "Extrato de vendas", "Margem bruta de vendas",
                            "Taxas de serviço", "Vendas por produto", "Contas a receber", "Totais em caixa",
                            "Totais por forma de pagamento", "Balanço de estoque", "Devolução para fornecedor",
                            "Estoque de produtos", "Estoque mínimo"};
    EXPECT_EQ(titulosDesenhados(), todos);
    // The precondition of this test: the typing below must open the search by itself.
    EXPECT_FALSE(page->searchBar()->field()->hasFocus());
    ScreenTest::saveScreenshot(QStringLiteral("relatorios_menu_") + nomeDoTamanho());

    digitar(page, QStringLiteral("caixa"));
    EXPECT_TRUE(page->searchBar()->isOpen());
    EXPECT_EQ(page->searchBar()->field()->text(), QStringLiteral("caixa"));
    EXPECT_EQ(page->controller().search(), QStringLiteral("caixa"));
    // One entry holds the word, so the group "Operações de Caixa" is not brought in whole by its
    // title.
    EXPECT_EQ(titulosDesenhados(), QStringList{"Totais em caixa"});
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(QStringLiteral("relatorios_busca_caixa_") + nomeDoTamanho());

    ScreenTest::click(ScreenTest::find("Btn limpar busca"));
    // Clearing leaves no search at all, rather than an empty one.
    EXPECT_FALSE(page->controller().search().has_value());
    ASSERT_TRUE(ScreenTest::waitFor([&todos] { return titulosDesenhados() == todos; }));
}

// Each size is a separate case with its own window and router.
INSTANTIATE_TEST_SUITE_P(Tamanhos, RelatoriosPageTest,
                         ::testing::Values(ScreenTest::kLandscape, QSize(1024, 768), ScreenTest::kPortrait));

}  // namespace relatorios_page_test
