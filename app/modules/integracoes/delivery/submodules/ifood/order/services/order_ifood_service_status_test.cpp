/*
 * Runs updateOrderStatus against a real VendaService and checks the status stored after each
 * event. SetUp saves one awaiting sale tied to marketplace order "o-1", and the test sends events
 * to it in sequence, so each step starts from the result of the one before. The last two parts
 * cover the failures: an event code with no status and an order with no sale.
 */
#include <gtest/gtest.h>

#include "app/modules/integracoes/delivery/submodules/ifood/order/services/order_ifood_service.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"

namespace order_ifood_service_status_test {

// The marketplace's status events on a real sale: forward only, the awaiting order below an
// open one.
class OrderIFoodStatusTest : public VendaServiceTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, since dependencias() and venda() below belong to it.
        VendaServiceTest::SetUp();
        vendas = std::make_shared<VendaService>(dependencias());
        VendaDto v = venda(EnumTipoVenda::delivery);
        v.delivery->status = EnumDeliveryPedidoStatus::aguardandoConfirmacao;
        v.delivery->iFood = VendaDeliveryIFood();
        // This id is what links sale and event: updateOrderStatus finds the sale by it, so it must
        // equal pedido.id.
        v.delivery->iFood->id = QStringLiteral("o-1");
        v.delivery->iFood->codigo = QStringLiteral("1234");
        vendas->saveOrUpdate(v);
        pedido.id = QStringLiteral("o-1");
        pedido.displayId = QStringLiteral("1234");
    }
    // Reads the sale again through the service, so the checks see what was saved. The sale must
    // exist, as the result is dereferenced directly.
    std::optional<EnumDeliveryPedidoStatus> status() { return vendas->getByIdIFood("o-1")->delivery->status; }

    std::shared_ptr<VendaService> vendas;
    Order pedido;
};

TEST_F(OrderIFoodStatusTest, EventsMoveTheSaleForwardOnly) {
    OrderIFoodService comVendas(std::make_shared<ConfiguracaoIFoodService>(std::make_shared<ConfiguracaoIFoodRepositoryLocal>()),
                                std::make_shared<EventIFoodRepositoryLocal>(), vendas);
    using S = EnumDeliveryPedidoStatus;
    // The order of the rows matters. READY_TO_DELIVER appears twice for two reasons: from aberto
    // it outranks the status (3 over 1) and is stopped by the delivery type; from
    // prontoParaRetirar the equal rank stops it earlier.
    const std::pair<const char*, S> passos[] = {
        {"CONFIRMED", S::aberto},                  // an awaiting order is confirmed
        {"READY_TO_DELIVER", S::aberto},            // a pickup has no ready-to-deliver step: left
        {"READY_TO_PICKUP", S::prontoParaRetirar},  // a pickup order
        {"DISPATCHED", S::prontoParaRetirar},       // nor an out-for-delivery one
        {"READY_TO_DELIVER", S::prontoParaRetirar},  // same rank: unchanged
        {"CONFIRMED", S::prontoParaRetirar},         // never back
    };
    for (const auto& [evento, esperado] : passos) {
        comVendas.updateOrderStatus(pedido, QString::fromLatin1(evento));
        EXPECT_EQ(status(), esperado) << evento;
    }
    VendaDto finalizada = *vendas->getByIdIFood("o-1");
    // No event leads to finalizado, so the sale is saved with it directly. DISPATCHED (4) then
    // ranks below it (6) and changes nothing.
    finalizada.delivery->status = S::finalizado;
    vendas->saveOrUpdate(finalizada);
    comVendas.updateOrderStatus(pedido, QStringLiteral("DISPATCHED"));
    EXPECT_EQ(status(), S::finalizado);

    try {
        comVendas.updateOrderStatus(pedido, QStringLiteral("CONCLUDED"));
        // Reached only when nothing was thrown, which would otherwise pass unnoticed.
        ADD_FAILURE();
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), "Método não implementado para atualização do pedido. Método Evento: \"CONCLUDED\".");
    }
    Order outro;
    outro.id = QStringLiteral("o-9");
    // The message shows the displayId, while the search uses the id; the two differ here, so the
    // text proves which one is printed.
    outro.displayId = QStringLiteral("9999");
    try {
        comVendas.updateOrderStatus(outro, QStringLiteral("CONFIRMED"));
        ADD_FAILURE();
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), "Pedido nº 9999 não encontrado.");
    }
}

}  // namespace order_ifood_service_status_test
