/*
 * Drives the action bar from a tap on "ENTREGAR" to the saved order, with a geocoder whose answer
 * is imprecise, so that the "Atenção" question has to appear. The fixture prepares the
 * configuration, the driver and an order ready to deliver; each test then picks one answer through
 * `entregar` and checks what was stored and which customer panels were opened. Both answers must
 * end with the order out for delivery; only editing may change the customer.
 */
#include <gtest/gtest.h>

#include "app/modules/entregador/stores/entregador_store.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_acoes_widget.h"
#include "app/modules/integracoes/delivery/services/delivery_service.h"
#include "app/modules/integracoes/delivery/testdata/delivery_acoes_fixture.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/shared/components/theme/app_theme.h"
#include "testing/screen_testing.h"

namespace delivery_pedido_localizacao_imprecisa_test {

using json = nlohmann::ordered_json;
using S = EnumDeliveryPedidoStatus;

// "ENTREGAR" on an order whose address the geocoder places only at its street's centre, with the
// driver app sending the location link.
class DeliveryLocalizacaoImprecisaTest : public DeliveryAcoesTest {
protected:
    // The base fixture comes first because it provides the services changed here. The order and
    // its driver are set before `atualizar`, so the bar is refreshed with the state the tap needs.
    void SetUp() override {
        DeliveryAcoesTest::SetUp();
        AppTheme().apply(*qApp);
        RovixDto config = RovixFactory::newDto();
        config.rovixHabilitado = true;
        config.enviarLinkHabilitado = true;
        config.apiKeyGoogleMaps = QStringLiteral("chave");
        rovix->saveOrUpdate(config);
        // The lookup succeeds, with status OK and coordinates, so it is the location type alone
        // that marks the address as imprecise.
        geocodificador->status = {
            {"status", "OK"},
            {"results",
             json::array({{{"geometry", {{"location", {{"lat", -27.59}, {"lng", -48.55}}}, {"location_type", "GEOMETRIC_CENTER"}}}}})}};
        barra = std::make_unique<DeliveryPedidoAcoesWidget>(pedidoController, controller,
                                                            std::make_shared<DeliveryService>([] { return false; }, nullptr));
        ScreenTest::showAt(barra.get(), QSize(700, 80));
        // OR IGNORE leaves a row with this id as it is. The id matches the one given to the
        // driver's dto below.
        db()->execute("INSERT OR IGNORE INTO entregador (id_entregador, nome) VALUES ('e-caio', 'Caio')");
        EntregadorConfigDto caio;
        caio.base = BaseDtoFields();
        caio.base->id = QStringLiteral("e-caio");
        caio.nome = QStringLiteral("Caio");
        p = pedido(S::prontoParaEntregar, QString(), EnumDeliveryTipoEntrega::entregaNoEndereco);
        p->setEntregador(EntregadorConfigFactory::fromDto(caio));
        pedidoController->setPedido(p);
        barra->atualizar();
        ScreenTest::settle();
    }
    // Watching stops first, then the bar goes while the services it was built with still exist;
    // the base fixture is taken down last.
    void TearDown() override {
        ScreenTest::stopWatching();
        barra.reset();
        DeliveryAcoesTest::TearDown();
    }
    // Taps "ENTREGAR" and answers "Atenção" with `botao`.
    void entregar(const QString& botao) {
        bool perguntou = false;
        // The watch is set before the tap, so the button is caught once the question opens. It
        // writes to a local by reference and must not fire after this method has returned.
        ScreenTest::whenShown(botao, [&perguntou](QWidget* b) {
            perguntou = true;
            ScreenTest::click(b);
        });
        ScreenTest::click(barra->findChild<QWidget*>(QStringLiteral("btnProximoStatus")));
        // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_TRUE(perguntou);
    }
    // Reads the stored order again instead of the store `p`, so the comparison is about what was
    // saved.
    QString clienteGravado() { return vendas->getById(p->base().id)->cliente->nomeCliente; }

    std::shared_ptr<VendaStore> p;
    std::unique_ptr<DeliveryPedidoAcoesWidget> barra;
};

TEST_F(DeliveryLocalizacaoImprecisaTest, ContinuingLeavesWithTheAddressAsItIs) {
    const QString antes = clienteGravado();
    entregar(QStringLiteral("btn continuar"));
    EXPECT_EQ(statusGravado(*p), S::saiuParaEntrega);
    EXPECT_TRUE(telas.paineisCliente.isEmpty());
    EXPECT_EQ(clienteGravado(), antes);
}

TEST_F(DeliveryLocalizacaoImprecisaTest, EditingOpensTheCustomerPanelAndThenLeaves) {
    ClienteDto bruna;
    bruna.base = BaseDtoFields();
    bruna.nome = QStringLiteral("Bruna");
    ClienteEnderecoDto e;
    e.base = BaseDtoFields();
    e.principal = true;
    e.endereco = DeliveryControllerFixture::enderecoDeEntrega();
    e.endereco.numero = QStringLiteral("7");
    bruna.clienteEnderecos = {e};
    // Stands in for the customer panel's answer: Bruna, whose main address has the number 7.
    telas.clienteDelivery = VendaClienteStoreFactory::fromClienteDto(bruna, QString());
    entregar(QStringLiteral("btn editar endereco"));
    ASSERT_EQ(telas.paineisCliente.size(), 1);
    // The panel must be opened once, with the address as its one required field.
    EXPECT_EQ(telas.paineisCliente[0].camposRequeridos, QList<CampoRequerido>({CampoRequerido::endereco}));
    const std::optional<VendaDto> gravada = vendas->getById(p->base().id);
    EXPECT_EQ(gravada->delivery->status, S::saiuParaEntrega);
    EXPECT_EQ(gravada->cliente->nomeCliente, QStringLiteral("Bruna"));
    EXPECT_EQ(gravada->cliente->endereco->numero, QStringLiteral("7"));
}

}  // namespace delivery_pedido_localizacao_imprecisa_test
