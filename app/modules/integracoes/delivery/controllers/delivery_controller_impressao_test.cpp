/*
 * Runs the controller's receipt methods against a receipt service whose network printer is a
 * capture owned by the fixture. The tests first build a controller with comImpressora, then set
 * the switches on the fixture's settings, and last check either whether a receipt was prepared or
 * what text reached the capture.
 */
#include <gtest/gtest.h>

#include "app/modules/comprovante/testdata/comprovante_fixture.h"
#include "app/modules/integracoes/delivery/testdata/delivery_acoes_fixture.h"

namespace delivery_controller_impressao_test {

// The board's receipts through the real receipt service, printing on a loopback capture.
class DeliveryImpressaoTest : public DeliveryAcoesTest {
protected:
    // Gives the printer fresh data pointing at the capture on every call, so a test must change
    // the printer's switches after this call or lose them.
    std::shared_ptr<DeliveryController> comImpressora() {
        recibos.impressora->dados = comprovante_fixture::impressoraDeRede(captura.endereco());
        DeliveryController::Servicos s = DeliveryControllerFixture::servicos(vendas);
        // The aliasing constructor with an empty owner yields a pointer that owns nothing:
        // `recibos` belongs to the fixture and must outlive the controller, and no deleter may run
        // on it.
        s.comprovantes = std::shared_ptr<IComprovanteService>(std::shared_ptr<void>(), &recibos.servico);
        s.configComprovantes = recibos.comprovantes;
        return std::make_shared<DeliveryController>(std::move(s));
    }

    comprovante_fixture::Servico recibos;
    NetworkPrinterCapture captura;
};

// After a status change a receipt is due only with somewhere to print it, its kind switched on,
// and for the delivery receipt an order going to an address.
TEST_F(DeliveryImpressaoTest, AReceiptIsPreparedOnlyWhenItCanAndShouldBePrinted) {
    struct Caso {
        const char* nome;
        bool impressora;
        bool pedidoLigado;
        bool entregaLigada;
        EnumDeliveryTipoEntrega tipo;
        // Which receipt is asked for, as the argument of prepararImpressaoPedido; `preparado` is
        // whether settings should come back.
        bool entrega;
        bool preparado;
    };
    const EnumDeliveryTipoEntrega retirada = EnumDeliveryTipoEntrega::retiradaNoLocal;
    const EnumDeliveryTipoEntrega endereco = EnumDeliveryTipoEntrega::entregaNoEndereco;
    // Each refused row lacks one condition only. "pedido desligado" keeps the delivery switch on,
    // to show that it does not stand in for the order's own.
    const Caso casos[] = {
        {"sem impressora", false, true, true, endereco, false, false},
        {"pedido", true, true, false, retirada, false, true},
        {"pedido desligado", true, false, true, retirada, false, false},
        {"entrega", true, false, true, endereco, true, true},
        {"entrega de retirada", true, true, true, retirada, true, false},
        {"entrega desligada", true, true, false, endereco, true, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::shared_ptr<DeliveryController> c = comImpressora();
        // Set after comImpressora, which has just replaced this data.
        recibos.impressora->dados->impressoraHabilitada = caso.impressora;
        recibos.comprovantes->dados.habilitadoPedidoAtendimento = caso.pedidoLigado;
        recibos.comprovantes->dados.habilitadoPedidoEntrega = caso.entregaLigada;
        const std::shared_ptr<VendaStore> p = pedido(EnumDeliveryPedidoStatus::aberto, QString(), caso.tipo);
        EXPECT_EQ(ScreenTest::await(c->prepararImpressaoPedido(p, caso.entrega)).has_value(), caso.preparado);
    }
}

// The delivery receipt reaches the printer.
TEST_F(DeliveryImpressaoTest, TheDeliveryReceiptIsPrinted) {
    const std::shared_ptr<DeliveryController> c = comImpressora();
    recibos.comprovantes->dados.habilitadoPedidoEntrega = true;
    const std::shared_ptr<VendaStore> p =
        pedido(EnumDeliveryPedidoStatus::prontoParaEntregar, QString(), EnumDeliveryTipoEntrega::entregaNoEndereco);
    const std::optional<ConfigComprovantesDto> config = ScreenTest::await(c->prepararImpressaoPedido(p, true));
    // Stops the test here, since the next step dereferences the settings.
    ASSERT_TRUE(config);
    ScreenTest::await(c->imprimirPedidoEntrega(p, *config));
    EXPECT_TRUE(comprovante_fixture::temTexto(comprovante_fixture::linhasDoJob(captura), QStringLiteral("Rua das Flores")));
}

}  // namespace delivery_controller_impressao_test
