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
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/screen_testing.h"

namespace delivery_pedido_page_test {

bool mostra(QWidget* page, const QString& texto) {
    for (QLabel* l : page->findChildren<QLabel*>())
        if (l->text() == texto && l->isVisible()) return true;
    return false;
}

class DeliveryPedidoPageTest : public VendaServiceTest {};

// The share and print buttons act only on an order that is shown and not cancelled.
TEST_F(DeliveryPedidoPageTest, WithoutAnOrderItSaysItCouldNotLoadOneAndWithOneItShowsIt) {
    VendaDto excluida = venda(EnumTipoVenda::delivery);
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
        ManualClock clock;
        DeliveryController::Servicos s = DeliveryControllerFixture::servicos(std::make_shared<VendaService>(dependencias()));
        auto controller = s.pedido;
        auto delivery = std::make_shared<DeliveryController>(std::move(s));
        DeliveryPedidoPage page({controller, delivery, std::make_shared<DeliveryStatusTick>(),
                                 std::make_shared<DeliveryService>([] { return false; }, nullptr)},
                                caso.pedido);
        ScreenTest::showAt(&page, ScreenTest::kLandscape);
        EXPECT_FALSE(controller->pedido()) << "shown first, loaded a moment later";
        clock.advance(DeliveryPedidoPage::kEsperaPrimeiraCargaMs);
        ScreenTest::settle();
        ASSERT_TRUE(page.findChild<AppBarWidget*>());
        EXPECT_EQ(page.findChild<AppBarWidget*>()->title().remove(QChar(0x200B)), "Pedido");
        EXPECT_EQ(controller->pedido(), caso.pedido) << "the page's order is the one shown";
        EXPECT_EQ(mostra(&page, QStringLiteral("Não foi possível carregar o pedido.")), !caso.pedido);
        for (const char* chave : {"btn compartilhar pedido", "btn imprimir pedido"})
            EXPECT_EQ(page.findChild<QWidget*>(QString::fromUtf8(chave))->isVisibleTo(&page), caso.acoes) << chave;
        if (!caso.pedido) ScreenTest::saveScreenshot(QStringLiteral("delivery_pedido_sem_pedido"));
    }
}

}  // namespace delivery_pedido_page_test
