#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>

#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/integracoes/delivery/delivery_module.h"
#include "app/modules/pdv/components/pdv_dialogos.h"
#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "app/shared/router/modular.h"
#include "app/testdata/app_database_test.h"
#include "testing/screen_testing.h"

namespace delivery_listagem_page_test {

// The delivery area over a home screen and beside a counter that only notes what it was
// opened with.
class RootModule : public Module {
public:
    explicit RootModule(std::shared_ptr<QVariantMap> aberturaPdv) : aberturaPdv_(std::move(aberturaPdv)) {}
    std::vector<Binding> binds() const override { return {Bind::lazySingleton<ClienteService>(As<IClienteService>{})}; }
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

class DeliveryListagemPageTest : public AppDatabaseTest {
protected:
    void abrir(QSize size) {
        AppTheme().apply(*qApp);
        Modular::instance().start(std::make_shared<RootModule>(abertura));
        window = std::make_unique<MainWindow>();
        Navigator::instance().setMainWindow(window.get());
        ScreenTest::showAt(window.get(), size);
        Modular::instance().navigate(QStringLiteral("/dashboard/"));
        Modular::instance().pushNamed(QStringLiteral("/delivery/"));
    }
    void TearDown() override {
        abertura->clear();
        ScreenTest::stopWatching();
        Modular::instance().stop();
        Navigator::instance().setMainWindow(nullptr);
        window.reset();
        AppDatabaseTest::TearDown();
    }
    bool naPagina(const char* rota) {
        return ScreenTest::waitFor([&] { return window->currentPageName() == QString::fromLatin1(rota); });
    }

    std::shared_ptr<QVariantMap> abertura = std::make_shared<QVariantMap>();
    std::unique_ptr<MainWindow> window;
};

TEST_F(DeliveryListagemPageTest, ANewOrderChoosesItsCustomerOrSkipsItThenOpensTheCounterWhichReturnsToTheList) {
    abrir(ScreenTest::kLandscape);
    QWidget* novo = ScreenTest::shownWhen(QStringLiteral("BtnNovoDelivery"));
    ASSERT_NE(novo, nullptr);
    // It floats at the lower right corner, clear of the page's edges.
    const QRect onde(novo->mapTo(window.get(), QPoint()), novo->size());
    EXPECT_EQ(onde.right(), window->width() - 1 - 15);
    EXPECT_EQ(onde.bottom(), window->height() - 1 - 15);
    ScreenTest::saveScreenshot(QStringLiteral("delivery_listagem_1366x768"));

    // A customer typed in the pane comes with the counter.
    ScreenTest::click(novo);
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("PdvClienteDeliveryWidget")), nullptr);
    ASSERT_NE(ScreenTest::find(QStringLiteral("Btn pular")), nullptr) << "a new order may go without a customer";
    ScreenTest::type(ScreenTest::find<QLineEdit>(QStringLiteral("TextForm nome")), QStringLiteral("Maria"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn selecionar")));
    ASSERT_TRUE(naPagina("/pdv/"));
    EXPECT_EQ(abertura->value(QStringLiteral("tipoVenda")).toInt(), static_cast<int>(EnumTipoVenda::delivery));
    const auto cliente = abertura->value(QStringLiteral("vendaCliente")).value<std::shared_ptr<VendaClienteStore>>();
    ASSERT_TRUE(cliente);
    EXPECT_EQ(cliente->nome(), QStringLiteral("Maria"));

    // Leaving a delivery sale goes back until the list, which still goes back home.
    Modular::instance().pushNamed(QStringLiteral("/pdv/pdv_pagamento_delivery"));
    PdvDialogos().voltarPara(QStringLiteral("/delivery/"));
    EXPECT_EQ(window->currentPageName(), QStringLiteral("/delivery/"));
    EXPECT_EQ(window->pageCount(), 2);

    // "PULAR" opens the counter in the pane's place, without a customer.
    abertura->clear();
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnNovoDelivery")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("PdvClienteDeliveryWidget")), nullptr);
    ScreenTest::click(ScreenTest::find(QStringLiteral("Btn pular")));
    ASSERT_TRUE(naPagina("/pdv/"));
    EXPECT_EQ(abertura->value(QStringLiteral("tipoVenda")).toInt(), static_cast<int>(EnumTipoVenda::delivery));
    EXPECT_FALSE(abertura->value(QStringLiteral("vendaCliente")).value<std::shared_ptr<VendaClienteStore>>());
    EXPECT_EQ(window->pageCount(), 3);

    // A route the stack does not hold replaces it.
    PdvDialogos().voltarPara(QStringLiteral("/pdv/pdv_pagamento_delivery"));
    EXPECT_EQ(window->pageCount(), 1);
}

TEST_F(DeliveryListagemPageTest, UprightTheNewOrderButtonKeepsToTheCorner) {
    abrir(QSize(768, 1366));
    QWidget* novo = ScreenTest::shownWhen(QStringLiteral("BtnNovoDelivery"));
    ASSERT_NE(novo, nullptr);
    const QRect onde(novo->mapTo(window.get(), QPoint()), novo->size());
    EXPECT_EQ(onde.right(), window->width() - 1 - 15);
    EXPECT_EQ(onde.bottom(), window->height() - 1 - 15);
    ScreenTest::saveScreenshot(QStringLiteral("delivery_listagem_768x1366"));
}

}  // namespace delivery_listagem_page_test
