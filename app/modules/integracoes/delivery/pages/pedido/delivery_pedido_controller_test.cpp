/*
 * Exercises DeliveryPedidoController, and the board controller's atualizarCliente, against the
 * fixture's services and database. The test sets in `telas` what a driver search or customer panel
 * will answer, awaits the coroutine, then compares two views of the order: the store in memory and
 * the sale read back through `vendas`. That comparison is what separates changes kept on screen
 * from changes saved.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/modules/entregador/stores/entregador_store.h"
#include "app/modules/integracoes/delivery/testdata/delivery_acoes_fixture.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_lista_store.h"
#include "testing/app_exception_message.h"

namespace delivery_pedido_controller_test {

using json = nlohmann::ordered_json;
using S = EnumDeliveryPedidoStatus;
using T = EnumDeliveryTipoEntrega;

// The order page's controller over the board's stand-ins, its pages answered by the test.
class DeliveryPedidoControllerTest : public DeliveryAcoesTest {
protected:
    // A geocoder reply with a single result, in which only location_type varies; the coordinates
    // stay fixed because the controller decides by the type alone.
    static json geocodificado(const char* tipo) {
        return {{"status", "OK"},
                {"results", json::array({{{"geometry", {{"location", {{"lat", -27.59}, {"lng", -48.55}}}, {"location_type", tipo}}}}})}};
    }
    // The panel's answer: a customer whose one address is the main one, so the edit has the
    // address that editarCliente requires.
    static std::shared_ptr<VendaClienteStore> clienteBruna() {
        ClienteDto c;
        c.base = BaseDtoFields();
        c.nome = QStringLiteral("Bruna");
        c.fone = QStringLiteral("48999990000");
        ClienteEnderecoDto e;
        e.base = BaseDtoFields();
        e.principal = true;
        e.endereco = DeliveryControllerFixture::enderecoDeEntrega();
        c.clienteEnderecos = {e};
        return VendaClienteStoreFactory::fromClienteDto(c, QString());
    }
    // Reads the name from the saved sale, not from `p`, so it reveals whether a change was really
    // stored.
    QString clienteGravado(const VendaStore& p) { return vendas->getById(p.base().id)->cliente->nomeCliente; }
};

// The search is told whether the driver app is on; the driver chosen goes on the order in memory
// only, and leaving the search changes nothing.
TEST_F(DeliveryPedidoControllerTest, TheDriverSearchKnowsTheAppAndItsChoiceStaysInMemory) {
    const std::shared_ptr<VendaStore> p = pedido(S::prontoParaEntregar, QString(), T::entregaNoEndereco);
    pedidoController->setPedido(p);
    // telas.entregador is still unset, so this search ends without a choice.
    ScreenTest::await(pedidoController->selecionarEntregador());
    EXPECT_EQ(p->entregador(), nullptr) << "left without a choice";
    rovixLigado();
    telas.entregador = entregadoraNoApp();
    ScreenTest::await(pedidoController->selecionarEntregador());
    // One entry for each search: false before rovixLigado(), true after it.
    EXPECT_EQ(telas.buscasEntregador, QList<bool>({false, true}));
    ASSERT_NE(p->entregador(), nullptr);
    EXPECT_EQ(p->entregador()->nome(), QStringLiteral("Ana"));
    EXPECT_FALSE(vendas->getById(p->base().id)->entregador.has_value()) << "the board saves the driver, not this";
}

// The panel edits the order's customer with the address required; what it gives back is saved
// and shown with the saved version, and leaving it saves nothing.
TEST_F(DeliveryPedidoControllerTest, EditingTheCustomerSavesWhatThePanelGivesBack) {
    const std::shared_ptr<VendaStore> p = pedido(S::prontoParaEntregar, QStringLiteral("o-1"), T::entregaNoEndereco);
    pedidoController->setPedido(p);
    const QString antes = clienteGravado(*p);
    // No customer is set in `telas` yet, so the panel gives back nothing and the coroutine stops
    // before saving.
    ScreenTest::await(pedidoController->editarCliente(p->toDto()));
    ASSERT_EQ(telas.paineisCliente.size(), 1);
    EXPECT_EQ(telas.paineisCliente[0].camposRequeridos, QList<CampoRequerido>({CampoRequerido::endereco}));
    EXPECT_FALSE(telas.paineisCliente[0].exibirPular);
    EXPECT_EQ(clienteGravado(*p), antes) << "left without a customer";

    telas.clienteDelivery = clienteBruna();
    // Taken before the second edit, to show below that the store moved on to a later version and
    // not merely to one equal to the stored sale's.
    const int versao = p->versao();
    ScreenTest::await(pedidoController->editarCliente(p->toDto()));
    EXPECT_EQ(clienteGravado(*p), QStringLiteral("Bruna"));
    EXPECT_EQ(p->cliente()->nome(), QStringLiteral("Bruna"));
    EXPECT_EQ(p->versao(), vendas->getById(p->base().id)->versao);
    EXPECT_GT(p->versao(), versao);
}

TEST_F(DeliveryPedidoControllerTest, AFailedCustomerSaveSaysSoAndKeepsTheCustomerShown) {
    const std::shared_ptr<VendaStore> p = pedido(S::prontoParaEntregar, QStringLiteral("o-1"), T::entregaNoEndereco);
    pedidoController->setPedido(p);
    const QString antes = p->cliente()->nome();
    telas.clienteDelivery = clienteBruna();
    // Makes the save itself fail: the order already exists, so storing the new customer updates
    // `venda` and the trigger aborts it. The customer shown must then stay, since the store is
    // changed only after the save returns.
    db()->execute("CREATE TRIGGER recusa_venda BEFORE UPDATE ON venda BEGIN SELECT RAISE(ABORT, 'disco cheio'); END");
    const QString mensagem = appExceptionMessage([&] { ScreenTest::await(pedidoController->editarCliente(p->toDto())); });
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Erro ao editar cliente: "))) << mensagem.toStdString();
    EXPECT_EQ(p->cliente()->nome(), antes);
}

// Only an address the geocoder places roughly, while the app sends the location link with a
// working key, asks the operator before the order leaves.
TEST_F(DeliveryPedidoControllerTest, OnlyARoughlyLocatedAddressWithTheLocationLinkOnIsFlagged) {
    // One row per reason for the answer. The last two rows would be flagged by their type, so
    // their false comes from the settings alone.
    struct Caso {
        const char* nome;
        bool link;
        QString chave;
        const char* tipo;
        bool imprecisa;
    };
    const Caso casos[] = {{"rooftop", true, "chave", "ROOFTOP", false},
                          {"approximate", true, "chave", "APPROXIMATE", true},
                          {"geometric centre", true, "chave", "GEOMETRIC_CENTER", true},
                          {"location link off", false, "chave", "APPROXIMATE", false},
                          {"no maps key", true, "", "APPROXIMATE", false}};
    const std::shared_ptr<VendaStore> p = pedido(S::prontoParaEntregar, QString(), T::entregaNoEndereco);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        RovixDto config = RovixFactory::newDto();
        config.rovixHabilitado = true;
        config.enviarLinkHabilitado = caso.link;
        config.apiKeyGoogleMaps = caso.chave;
        // Reuses the stored settings' base, so each case saves over the same record instead of a
        // new one.
        if (const auto atual = rovix->get()) config.base = atual->base;
        rovix->saveOrUpdate(config);
        geocodificador->status = geocodificado(caso.tipo);
        // Clears the stored locations, so a case is answered by its own geocoder reply and not by
        // one kept from the case before; all cases share the same address.
        db()->execute("DELETE FROM geolocalizacao_endereco");
        EXPECT_EQ(ScreenTest::await(pedidoController->localizacaoImprecisa(p->toDto())), caso.imprecisa);
    }
    geocodificador->status = {{"status", "REQUEST_DENIED"}};
    EXPECT_FALSE(ScreenTest::await(pedidoController->localizacaoImprecisa(p->toDto()))) << "a key the maps refuse";
}

// "SELECIONAR CLIENTE" is for marketplace and driver-app orders; one on the board is saved and
// shown afresh, one no longer on it changes only on screen.
TEST_F(DeliveryPedidoControllerTest, TheCustomerOfAMarketplaceOrderIsReplacedAndSaved) {
    ClienteDto bruna;
    bruna.base = BaseDtoFields();
    bruna.nome = QStringLiteral("Bruna");
    // Made from a status alone, with no order id, and so refused with the message below.
    const std::shared_ptr<VendaStore> balcao = pedido(S::aberto);
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(controller->atualizarCliente(balcao, bruna)); }),
              QStringLiteral("Somente pedidos do iFood ou Rovix podem ter o cliente alterado."));

    // Created but not loaded into the board, so the new customer reaches this store and not the
    // saved sale.
    const std::shared_ptr<VendaStore> fora = pedido(S::aberto, QStringLiteral("o-2"));
    ScreenTest::await(controller->atualizarCliente(fora, bruna));
    EXPECT_EQ(fora->cliente()->nome(), QStringLiteral("Bruna"));
    EXPECT_NE(clienteGravado(*fora), QStringLiteral("Bruna")) << "not on the board: not saved";

    const std::shared_ptr<VendaStore> p = pedido(S::aberto, QStringLiteral("o-1"));
    // Loaded after `p` is created, which puts it on the board; from here the same call also saves.
    ScreenTest::await(controller->load());
    pedidoController->setPedido(p);
    ScreenTest::await(controller->atualizarCliente(p, bruna));
    EXPECT_EQ(clienteGravado(*p), QStringLiteral("Bruna"));
    ASSERT_NE(pedidoController->pedido(), nullptr);
    // Compares pointers: the page must have moved to another store, whose customer and version are
    // checked next.
    EXPECT_NE(pedidoController->pedido(), p) << "the order page shows a fresh copy";
    EXPECT_EQ(pedidoController->pedido()->cliente()->nome(), QStringLiteral("Bruna"));
    EXPECT_EQ(pedidoController->pedido()->versao(), vendas->getById(p->base().id)->versao);
    // Looked up by id because the board's row need not be the same store object as `p`.
    const auto linha = std::find_if(controller->pedidos().cbegin(), controller->pedidos().cend(),
                                    [&p](const auto& row) { return row->base().id == p->base().id; });
    ASSERT_NE(linha, controller->pedidos().cend());
    EXPECT_EQ((*linha)->cliente()->nome(), QStringLiteral("Bruna")) << "the card names the new customer";
}

}  // namespace delivery_pedido_controller_test
