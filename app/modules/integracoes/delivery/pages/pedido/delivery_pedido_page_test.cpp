/*
 * Checks the order page in two ways: what it shows for no order, a valid one and a deleted one,
 * and when it closes itself for being wide. A manual clock replaces waiting, so both pauses are
 * tested to the millisecond. Each case builds its own services, controllers and page, so no state
 * passes from one to the next. The closing test also needs a main window registered with the
 * navigator, since the page closes only as that window's current page.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "app/modules/integracoes/delivery/pages/components/delivery_status_tick.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/integracoes/delivery/services/delivery_service.h"
#include "app/modules/integracoes/delivery/testdata/delivery_controller_fixture.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_page.h"
#include "app/modules/pdv/submodules/venda/factories/venda_store_factory.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/components/dialogs/dialog_route.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/screen_testing.h"

namespace delivery_pedido_page_test {

// isVisible is false as well when a parent is hidden, so a label inside a hidden section does not
// count as shown.
bool mostra(QWidget* page, const QString& texto) {
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->text() == texto && l->isVisible()) return true;
    return false;
}

class DeliveryPedidoPageTest : public VendaServiceTest {};

// The share and print buttons act only on an order that is shown and not cancelled.
TEST_F(DeliveryPedidoPageTest, WithoutAnOrderItSaysItCouldNotLoadOneAndWithOneItShowsIt) {
    VendaDto excluida = venda(EnumTipoVenda::delivery);
    // The deletion time is what sets this order apart; the page is expected to treat it as
    // cancelled, showing the order without its buttons.
    excluida.base->dataHoraDeletado = QDateTime(QDate(2026, 3, 10), QTime(12, 0));
    struct Caso {
        const char* nome;
        std::shared_ptr<VendaStore> pedido;
        bool acoes;
    };
    const Caso casos[] = {{"none", nullptr, false},
                          {"an order", std::make_shared<VendaStore>(), true},
                          {"a deleted order", VendaStoreFactory::fromDto(excluida), false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Declared before the page, so the clock is destroyed after it and outlives the page's
        // timers.
        ManualClock clock;
        DeliveryController::Servicos s = DeliveryControllerFixture::servicos(std::make_shared<VendaService>(dependencias()));
        // Copied before `s` is moved into the delivery controller, so the page and that controller
        // work on the same order controller.
        auto controller = s.pedido;
        auto delivery = std::make_shared<DeliveryController>(std::move(s));
        DeliveryPedidoPage page({controller, delivery, std::make_shared<DeliveryStatusTick>(),
                                 std::make_shared<DeliveryService>([] { return false; }, nullptr)},
                                caso.pedido);
        ScreenTest::showAt(&page, ScreenTest::kLandscape);
        EXPECT_FALSE(controller->pedido()) << "shown first, loaded a moment later";
        // This moves the clock 100 ms, enough for the load and short of the 150 ms after which a
        // wide page would try to close.
        clock.advance(DeliveryPedidoPage::kEsperaPrimeiraCargaMs);
        ScreenTest::settle();
        ASSERT_TRUE(page.findChild<AppBarWidget*>());
        // Zero-width spaces (U+200B) are taken out of the title before it is compared.
        EXPECT_EQ(page.findChild<AppBarWidget*>()->title().remove(QChar(0x200B)), "Pedido");
        EXPECT_EQ(controller->pedido(), caso.pedido) << "the page's order is the one shown";
        EXPECT_EQ(mostra(&page, QStringLiteral("Não foi possível carregar o pedido.")), !caso.pedido);
        // isVisibleTo asks about the button relative to the page, so the result does not depend on
        // the window being on screen.
        for (const char* chave : {"btn compartilhar pedido", "btn imprimir pedido"})
            EXPECT_EQ(page.findChild<QWidget*>(QString::fromUtf8(chave))->isVisibleTo(&page), caso.acoes) << chave;
        if (!caso.pedido) ScreenTest::saveScreenshot(QStringLiteral("delivery_pedido_sem_pedido"));
    }
}

// Beside the list there is room for the order: laid out wider than 680 the page closes itself a
// moment later; at 680 it stays, and a dialog over it keeps it open.
TEST_F(DeliveryPedidoPageTest, WiderThan680ThePageClosesItselfAMomentLater) {
    struct Caso {
        int largura;
        bool comDialogo;
        bool fecha;
    };
    // 680 and 681 pin the limit from both sides. The third case is far wider, so only the dialog
    // can be what keeps the page open.
    for (const Caso& caso : {Caso{680, false, false}, Caso{681, false, true}, Caso{1366, true, false}}) {
        SCOPED_TRACE(caso.largura);
        ManualClock clock;
        DeliveryController::Servicos s = DeliveryControllerFixture::servicos(std::make_shared<VendaService>(dependencias()));
        auto controller = s.pedido;
        auto delivery = std::make_shared<DeliveryController>(std::move(s));
        MainWindow window;
        Navigator::instance().setMainWindow(&window);
        // The page underneath, whose name must be current again once the order page has closed.
        window.pushPage(new QWidget, QStringLiteral("/delivery/"));
        ScreenTest::showAt(&window, QSize(caso.largura, 768));
        Navigator::instance().push(new DeliveryPedidoPage({controller, delivery, std::make_shared<DeliveryStatusTick>(),
                                                           std::make_shared<DeliveryService>([] { return false; }, nullptr)},
                                                          std::make_shared<VendaStore>()),
                                   QStringLiteral("/delivery/visualizar"));
        ScreenTest::settle();
        auto* aviso = new QLabel(QStringLiteral("aviso"));
        // The dialog opens before the clock moves, so it is already on top when the closing timer
        // checks.
        if (caso.comDialogo) DialogRoute::showCard(&window, aviso);
        else delete aviso;
        // At 149 ms nothing may have happened; the one millisecond added below completes the pause
        // of 150.
        clock.advance(DeliveryPedidoPage::kEsperaFecharMs - 1);
        EXPECT_EQ(window.currentPageName(), QStringLiteral("/delivery/visualizar")) << "not before the pause";
        clock.advance(1);
        EXPECT_EQ(window.currentPageName(), caso.fecha ? QStringLiteral("/delivery/") : QStringLiteral("/delivery/visualizar"));
        // The dialog is closed and pending events are run while the window still exists.
        if (caso.comDialogo) Navigator::instance().popRoute();
        QCoreApplication::processEvents();
        // The navigator is a single shared instance and would otherwise keep a pointer to a window
        // that ends with this case.
        Navigator::instance().setMainWindow(nullptr);
    }
}

}  // namespace delivery_pedido_page_test
