/*
 * Checks the settings kept beside the orders against a real test database: when printing is
 * allowed, what a load reads, and how the driver app settings and delivery fees follow their rows.
 * Rows are written straight with SQL, then the controller is awaited and its getters compared. The
 * contrast to watch is between values the controller holds on to and values it reads afresh.
 */
#include <gtest/gtest.h>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/integracoes/delivery/testdata/delivery_controller_fixture.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/rovix/stores/rovix_store.h"
#include "testing/flow_testing.h"

namespace delivery_controller_configuracoes_test {

// The board's settings and lists beside the orders, on the application's schema.
class DeliveryControllerConfiguracoesTest : public VendaServiceTest {
protected:
    void SetUp() override {
        VendaServiceTest::SetUp();
        vendas = std::make_shared<VendaService>(dependencias());
        DeliveryController::Servicos s = DeliveryControllerFixture::servicos(vendas);
        // Taken before s is moved into the controller, so the test and the controller share one
        // order page.
        pedido = s.pedido;
        c = std::make_shared<DeliveryController>(std::move(s));
    }

    // Deletes before inserting, so the table holds exactly one row and the last call decides the
    // switch.
    void rovix(bool habilitado) {
        db()->execute("DELETE FROM config_rovix");
        db()->execute("INSERT INTO config_rovix (id_config_rovix, rovix_habilitado, api_key_google_maps) VALUES ('r', ?, 'k1')",
                      {habilitado});
    }

    std::shared_ptr<VendaService> vendas;
    std::shared_ptr<DeliveryPedidoController> pedido;
    std::shared_ptr<DeliveryController> c;
};

TEST_F(DeliveryControllerConfiguracoesTest, AnOrderPrintsOnlyWhenShownNotCancelledAndInLandscape) {
    // One row per condition: each of the first four lacks something needed for printing, and only
    // the last meets them all.
    struct Caso {
        const char* nome;
        bool comPedido;
        bool cancelado;
        std::optional<Qt::Orientation> orientacao;
        bool podeImprimir;
    };
    const Caso casos[] = {
        {"no order, landscape", false, false, Qt::Horizontal, false},
        {"order, orientation not told yet", true, false, std::nullopt, false},
        {"order, portrait", true, false, Qt::Vertical, false},
        {"cancelled order, landscape", true, true, Qt::Horizontal, false},
        {"order, landscape", true, false, Qt::Horizontal, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        std::shared_ptr<VendaStore> venda;
        if (caso.comPedido) {
            venda = std::make_shared<VendaStore>();
            // A deletion time is what makes this order a cancelled one.
            if (caso.cancelado) venda->setDataHoraDeletado(QDateTime::currentDateTime());
        }
        // The cases share one controller, so both the order and the orientation are set every
        // time. A null order clears the one left by the case before.
        pedido->setPedido(venda);
        c->setOrientation(caso.orientacao);
        EXPECT_EQ(c->orientation(), caso.orientacao);
        EXPECT_EQ(c->podeImprimir(), caso.podeImprimir);
    }
}

TEST_F(DeliveryControllerConfiguracoesTest, ALoadReadsTheLiveDevicesAndKeepsTheDriverAppSettingsOnceSeen) {
    // Two live devices here and a deleted one below, so a count of 2 after loading shows that the
    // deleted one was filtered out.
    db()->execute("INSERT INTO dispositivo_cliente (id_dispositivo_cliente, nome, id_dispositivo) VALUES "
                  "('d1', 'Caixa 1', 'g1'), ('d2', 'Balcão', 'g2')");
    db()->execute("INSERT INTO dispositivo_cliente (id_dispositivo_cliente, nome, id_dispositivo, data_hora_deletado) VALUES "
                  "('d3', 'Antigo', 'g3', '2026-01-01T00:00:00.000')");
    EXPECT_EQ(c->rovix(), nullptr);
    ScreenTest::await(c->load());
    EXPECT_TRUE(c->dispositivos().size() == 2) << "the deleted device is left out";
    EXPECT_EQ(c->rovix(), nullptr) << "no settings row yet";

    rovix(true);
    ScreenTest::await(c->load());
    ASSERT_NE(c->rovix(), nullptr);
    EXPECT_TRUE(c->rovix()->rovixHabilitado());
    EXPECT_EQ(c->rovix()->apiKeyGoogleMaps(), "k1");

    // Takes away the settings row and one device together, to show that the next load treats them
    // differently.
    db()->execute("DELETE FROM config_rovix");
    db()->execute("DELETE FROM dispositivo_cliente WHERE id_dispositivo_cliente = 'd2'");
    ScreenTest::await(c->load());
    ASSERT_NE(c->rovix(), nullptr) << "a row gone keeps what the board saw";
    EXPECT_EQ(c->rovix()->apiKeyGoogleMaps(), "k1");
    // The direct search follows the same rule as the load: finding no row does not clear what is
    // held.
    ScreenTest::await(c->buscarRovix());
    EXPECT_NE(c->rovix(), nullptr);
    // Devices are replaced by each load, so d2 is gone while the settings with key k1 remain.
    ASSERT_EQ(c->dispositivos().size(), 1);
    EXPECT_EQ(c->dispositivos().at(0).nome, "Caixa 1");

    rovix(false);
    ScreenTest::await(c->buscarRovix());
    EXPECT_FALSE(c->rovix()->rovixHabilitado()) << "a row found replaces the one held";
}

// Whether the driver app is on is read from the row each time, never from what the board holds.
TEST_F(DeliveryControllerConfiguracoesTest, TheDriverAppCountsAsConfiguredOnlyWhileItsRowSwitchesItOn) {
    EXPECT_FALSE(ScreenTest::await(c->rovixConfigurado())) << "no row";
    rovix(true);
    // Leaves the board holding "on", which the steps below set against the row.
    ScreenTest::await(c->buscarRovix());
    EXPECT_TRUE(ScreenTest::await(c->rovixConfigurado()));
    rovix(false);
    EXPECT_FALSE(ScreenTest::await(c->rovixConfigurado())) << "switched off since the board read it";
    // The held copy still says on although the row is off, so the false just above can only have
    // come from a fresh read.
    EXPECT_TRUE(c->rovix()->rovixHabilitado());
    // Switches the row back on while deleting it, so the false that follows is due to the deletion
    // alone.
    db()->execute("UPDATE config_rovix SET rovix_habilitado = 1, data_hora_deletado = '2026-01-01T00:00:00.000'");
    EXPECT_FALSE(ScreenTest::await(c->rovixConfigurado())) << "a deleted row is no row";
}

TEST_F(DeliveryControllerConfiguracoesTest, TheDeliveryFeesAreTheLiveOnesWhenAsked) {
    db()->execute("INSERT INTO taxa_delivery (id_taxa_delivery, nome, valor) VALUES ('t1', 'Centro', 5.5), ('t2', 'Bairro', 8)");
    db()->execute("INSERT INTO taxa_delivery (id_taxa_delivery, nome, valor, data_hora_deletado) VALUES "
                  "('t3', 'Antiga', 1, '2026-01-01T00:00:00.000')");
    // A load alone does not fetch the fees: the list stays empty until buscarTaxaDelivery is
    // called.
    ScreenTest::await(c->load());
    EXPECT_TRUE(c->taxasDelivery().isEmpty()) << "only the counter's payment page asks for them";
    ScreenTest::await(c->buscarTaxaDelivery());
    QStringList nomes;
    for (const TaxaDeliveryDto& t : c->taxasDelivery()) nomes << t.nome;
    // Sorted by name: Centro was inserted first, yet Bairro comes first. The deleted t3 is absent.
    EXPECT_EQ(nomes, QStringList({"Bairro", "Centro"}));
    db()->execute("UPDATE taxa_delivery SET data_hora_deletado = '2026-01-01T00:00:00.000' WHERE id_taxa_delivery = 't2'");
    ScreenTest::await(c->buscarTaxaDelivery());
    ASSERT_EQ(c->taxasDelivery().size(), 1);
    // 5.5 has an exact binary form, so comparing with plain equality holds.
    EXPECT_EQ(c->taxasDelivery().at(0).valor, 5.5);
}

}  // namespace delivery_controller_configuracoes_test
