#include <gtest/gtest.h>

#include <QApplication>

#include "app/modules/integracoes/delivery/delivery_module.h"
#include "app/modules/pdv/components/pdv_dialogos.h"
#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/modular.h"
#include "testing/screen_testing.h"

namespace delivery_listagem_page_test {

// The delivery area over a home screen and beside a counter that only notes what it was
// opened with.
class RootModule : public Module {
public:
    explicit RootModule(std::shared_ptr<QVariantMap> aberturaPdv) : aberturaPdv_(std::move(aberturaPdv)) {}
    std::vector<ModuleRoute> routes() const override {
        const std::shared_ptr<QVariantMap> abertura = aberturaPdv_;
        const auto pagina = [](const char* nome) {
            return [nome](Injector&, const RouteArgs&) {
                auto* widget = new QWidget;
                widget->setObjectName(QString::fromLatin1(nome));
                return widget;
            };
        };
        return {ModuleRoute::child(QStringLiteral("/dashboard/"), pagina("DashboardPage")),
                ModuleRoute::mount(QStringLiteral("/delivery"), std::make_shared<DeliveryModule>()),
                ModuleRoute::child(QStringLiteral("/pdv/"), [abertura](Injector&, const RouteArgs& args) {
                    *abertura = args.data;
                    auto* widget = new QWidget;
                    widget->setObjectName(QStringLiteral("PdvPage"));
                    return widget;
                }),
                ModuleRoute::child(QStringLiteral("/pdv/pdv_pagamento_delivery"), pagina("PdvPagamentoDeliveryPage"))};
    }

private:
    std::shared_ptr<QVariantMap> aberturaPdv_;
};

TEST(DeliveryListagemPageTest, TheNewOrderButtonOpensTheCounterForADeliveryWhichReturnsToTheListStillAboveHome) {
    AppTheme().apply(*qApp);
    for (QSize size : {ScreenTest::kLandscape, QSize(768, 1366)}) {
        SCOPED_TRACE(size.width());
        auto abertura = std::make_shared<QVariantMap>();
        Modular::instance().start(std::make_shared<RootModule>(abertura));
        auto window = std::make_unique<MainWindow>();
        Navigator::instance().setMainWindow(window.get());
        ScreenTest::showAt(window.get(), size);
        Modular::instance().navigate(QStringLiteral("/dashboard/"));
        Modular::instance().pushNamed(QStringLiteral("/delivery/"));
        QWidget* novo = ScreenTest::shownWhen(QStringLiteral("BtnNovoDelivery"));
        ASSERT_NE(novo, nullptr);
        // It floats at the lower right corner, clear of the page's edges.
        const QRect onde(novo->mapTo(window.get(), QPoint()), novo->size());
        EXPECT_EQ(onde.right(), window->width() - 1 - 15);
        EXPECT_EQ(onde.bottom(), window->height() - 1 - 15);
        ScreenTest::saveScreenshot(QStringLiteral("delivery_listagem_%1x%2").arg(size.width()).arg(size.height()));

        ScreenTest::click(novo);
        ASSERT_TRUE(ScreenTest::waitFor([&] { return window->currentPageName() == QStringLiteral("/pdv/"); }));
        EXPECT_EQ(abertura->value(QStringLiteral("tipoVenda")).toInt(), static_cast<int>(EnumTipoVenda::delivery));
        EXPECT_FALSE(abertura->contains(QStringLiteral("venda")));
        Modular::instance().pushNamed(QStringLiteral("/pdv/pdv_pagamento_delivery"));
        ASSERT_EQ(window->pageCount(), 4);
        // The counter goes back to the list when its delivery order is saved or left; the list
        // still goes back home.
        PdvDialogos().voltarPara(QStringLiteral("/delivery/"));
        EXPECT_EQ(window->currentPageName(), QStringLiteral("/delivery/"));
        EXPECT_EQ(window->pageCount(), 2);
        // A route the stack does not hold replaces it.
        PdvDialogos().voltarPara(QStringLiteral("/pdv/"));
        EXPECT_EQ(window->currentPageName(), QStringLiteral("/pdv/"));
        EXPECT_EQ(window->pageCount(), 1);

        ScreenTest::stopWatching();
        Modular::instance().stop();
        Navigator::instance().setMainWindow(nullptr);
    }
}

}  // namespace delivery_listagem_page_test
