#include <gtest/gtest.h>

#include <QLabel>

#include "app/modules/integracoes/delivery/pages/components/delivery_status_tick.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/integracoes/delivery/services/delivery_service.h"
#include "app/modules/integracoes/delivery/testdata/delivery_controller_fixture.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_page.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/shared/components/app_bar/app_bar_widget.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/screen_testing.h"

namespace delivery_pedido_page_test {

bool mostra(QWidget* page, const QString& texto) {
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->text() == texto && l->isVisible()) return true;
    return false;
}

class DeliveryPedidoPageTest : public VendaServiceTest {};

TEST_F(DeliveryPedidoPageTest, WithoutAnOrderItSaysItCouldNotLoadOneAndWithOneItShowsIt) {
    for (const bool comPedido : {false, true}) {
        SCOPED_TRACE(comPedido);
        ManualClock clock;
        DeliveryController::Servicos s = DeliveryControllerFixture::servicos(std::make_shared<VendaService>(dependencias()));
        auto controller = s.pedido;
        auto delivery = std::make_shared<DeliveryController>(std::move(s));
        auto pedido = comPedido ? std::make_shared<VendaStore>() : nullptr;
        DeliveryPedidoPage page({controller, delivery, std::make_shared<DeliveryStatusTick>(),
                                 std::make_shared<DeliveryService>([] { return false; }, nullptr)},
                                pedido);
        ScreenTest::showAt(&page, ScreenTest::kLandscape);
        EXPECT_FALSE(controller->pedido()) << "shown first, loaded a moment later";
        clock.advance(DeliveryPedidoPage::kEsperaPrimeiraCargaMs);
        ScreenTest::settle();
        ASSERT_TRUE(page.findChild<AppBarWidget*>());
        EXPECT_EQ(page.findChild<AppBarWidget*>()->title().remove(QChar(0x200B)), "Pedido");
        EXPECT_EQ(controller->pedido(), pedido) << "the page's order is the one shown";
        EXPECT_EQ(mostra(&page, QStringLiteral("Não foi possível carregar o pedido.")), !comPedido);
        if (!comPedido) ScreenTest::saveScreenshot(QStringLiteral("delivery_pedido_sem_pedido"));
    }
}

}  // namespace delivery_pedido_page_test
