/*
 * Checks the controller's reads and writes of settings, sales and import errors against database
 * rows, with a real sale service behind it. SetUp builds the service and then the controller on
 * it; the tests put rows in through the helpers or plain SQL, await a controller method and
 * compare its answer, or the stored row, with what is expected. The last test compares the
 * controller's log text field by field.
 */
#include <gtest/gtest.h>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/testdata/delivery_controller_fixture.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "testing/app_exception_message.h"
#include "testing/flow_testing.h"
#include "testing/test_deployment_settings.h"

namespace delivery_controller_leituras_test {

// The board's reads and writes of one record, on the application's schema.
class DeliveryControllerLeiturasTest : public VendaServiceTest {
protected:
    void SetUp() override {
        // The settings' tokens are sealed with the installation's key at every write.
        TestDeploymentSettings::install();
        // The base set-up comes before dependencias(), and the sale service before the controller
        // that is built on it.
        VendaServiceTest::SetUp();
        vendas = std::make_shared<VendaService>(dependencias());
        c = std::make_shared<DeliveryController>(DeliveryControllerFixture::servicos(vendas));
    }

    // Inserts one settings row with the fixed id "i" and merchant "m1"; the tests look for "m1" to
    // see that the row was read whole and survived a write.
    void configIFood(bool aceitar) {
        VendaBancoFixture::inserir(*db(), "config_ifood", {{"id_config_ifood", "i"}, {"ifood_habilitado", true},
                                                           {"merchant_id", "m1"}, {"aceitar_pedido_automaticamente", aceitar}});
    }
    // Has no filter, so it relies on the table holding a single row.
    QVariant aceitarGravado() {
        return db()->rawQuery("SELECT aceitar_pedido_automaticamente FROM config_ifood").first().value("aceitar_pedido_automaticamente");
    }
    // The id serves as the order's id too, which lets a test pick the row by id_pedido later.
    // `excluido` fills the deletion time; null there means the row is live.
    void erro(const QString& id, EnumIntegrador integrador, bool excluido = false) {
        VendaBancoFixture::inserir(*db(), "integracoes_pedido_error",
                                   {{"id_integracoes_pedido_error", id}, {"id_pedido", id}, {"integrador", static_cast<int>(integrador)},
                                    {"data_hora_deletado", excluido ? QVariant("2026-01-01T00:00:00.000") : QVariant()}});
    }

    std::shared_ptr<VendaService> vendas;
    std::shared_ptr<DeliveryController> c;
};

TEST_F(DeliveryControllerLeiturasTest, TheMarketplaceSettingsAreReadOrRefusedWithoutARow) {
    // Runs before any row exists; the same controller then finds the row inserted below, so the
    // refusal is not remembered.
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(c->getConfig()); }), "Configuração do iFood não realizada.");
    configIFood(true);
    const ConfiguracaoIFoodDto config = ScreenTest::await(c->getConfig());
    EXPECT_EQ(config.merchantId, "m1");
    EXPECT_TRUE(config.aceitarPedidoAutomaticamente);
}

TEST_F(DeliveryControllerLeiturasTest, TheAutomaticAcceptanceIsShownAtOnceAndStoredInTheSettings) {
    struct Caso {
        const char* nome;
        // Whether a settings row exists before the choice; `armazenado` is the flag it starts with
        // and means nothing without the row.
        bool linha;
        bool armazenado;
        bool escolhido;
        // What the operator is told; empty when it was stored.
        const char* mensagem;
    };
    const Caso casos[] = {
        {"switched on", true, false, true, ""},
        {"switched off", true, true, false, ""},
        {"the same again", true, true, true, ""},
        {"no settings: shown, refused, nothing created", false, false, true, "Configuração do iFood não realizada."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The cases share one database, so the row left by the previous case goes first; the
        // controller is new as well, so no flag is carried over.
        db()->execute("DELETE FROM config_ifood");
        if (caso.linha) configIFood(caso.armazenado);
        DeliveryController controller(DeliveryControllerFixture::servicos(vendas));
        EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(controller.setAceitarPedidoAutomaticamente(caso.escolhido)); }),
                  caso.mensagem);
        // Holds for the refused case too: the choice stays visible although the write failed.
        EXPECT_EQ(controller.aceitarPedidoAutomaticamente(), caso.escolhido);
        if (!caso.linha) {
            // A refused write must not create a settings row on its own.
            EXPECT_EQ(db()->rawQuery("SELECT COUNT(*) AS n FROM config_ifood").first().value("n").toInt(), 0);
            continue;
        }
        EXPECT_EQ(aceitarGravado().toBool(), caso.escolhido);
        EXPECT_EQ(ScreenTest::await(controller.getConfig()).merchantId, "m1") << "the other columns stay";
    }
}

TEST_F(DeliveryControllerLeiturasTest, ASaleIsFoundByIdOnlyWhileItIsLive) {
    VendaDto v = venda(EnumTipoVenda::delivery);
    v.base->id = "v1";
    vendas->saveOrUpdate(v);
    EXPECT_EQ(ScreenTest::await(c->buscarVendaById("v1"))->base->id, "v1");
    EXPECT_FALSE(ScreenTest::await(c->buscarVendaById("outra")).has_value());
    // Marks the row as deleted but leaves it in the table, so the lookup below has to leave it out
    // by its deletion time.
    db()->execute("UPDATE venda SET data_hora_deletado = '2026-01-01T00:00:00.000' WHERE id_venda = 'v1'");
    EXPECT_FALSE(ScreenTest::await(c->buscarVendaById("v1")).has_value()) << "deleted";
}

// The counts come from the queue per channel, the deleted rows and the other channels left out.
TEST_F(DeliveryControllerLeiturasTest, TheImportErrorsAreCountedAgainPerChannel) {
    // An empty queue counts as zero, not as a failure.
    ScreenTest::await(c->getQtdPedidosComErro());
    EXPECT_EQ(c->qtdPedidosComErro(), 0);
    erro("c1", EnumIntegrador::catalogoOnline);
    erro("c2", EnumIntegrador::catalogoOnline);
    erro("c3", EnumIntegrador::catalogoOnline, true);
    erro("m1", EnumIntegrador::menuDigital);
    ScreenTest::await(c->getQtdPedidosComErro());
    // Of the four rows only c1 and c2 count: c3 is deleted and m1 belongs to a channel that is not
    // counted.
    EXPECT_EQ(c->qtdPedidosComErroCatalogo(), 2);
    EXPECT_EQ(c->qtdPedidosComErroIFood(), 0);
    EXPECT_EQ(c->qtdPedidosComErro(), 2) << "the sum while one channel has none";
    erro("i1", EnumIntegrador::iFood);
    // With c1 gone the catalogue has only c2, and i1 brings the iFood count to 1. The sum is 2 as
    // before, so only the counts per channel show that they were read again.
    db()->execute("UPDATE integracoes_pedido_error SET data_hora_deletado = '2026-01-01T00:00:00.000' WHERE id_pedido = 'c1'");
    ScreenTest::await(c->getQtdPedidosComErro());
    EXPECT_EQ(c->qtdPedidosComErroCatalogo(), 1);
    EXPECT_EQ(c->qtdPedidosComErroIFood(), 1);
    EXPECT_EQ(c->qtdPedidosComErro(), 2);
}

}  // namespace delivery_controller_leituras_test

namespace delivery_controller_leituras_test {

// The log's picture of the board names every field and count in one order and holds no
// credential or customer data.
TEST_F(DeliveryControllerLeiturasTest, TheTextForTheLogNamesEveryFieldOnceInOrderAndNoSecret) {
    // The tokens must go in sealed, as the read below opens them; their plain texts share the word
    // "segredo", so one search covers both.
    VendaBancoFixture::inserir(*db(), "config_ifood",
                               {{"id_config_ifood", "i"}, {"ifood_habilitado", true},
                                {"access_token", ConfiguracaoIFoodRepositoryLocal::protegerToken("segredo-do-token")},
                                {"refresh_token", ConfiguracaoIFoodRepositoryLocal::protegerToken("segredo-de-renovar")}});
    // Proves that the controller can reach the plain token; without this the check that the text
    // lacks it could pass for the wrong reason.
    ASSERT_EQ(ScreenTest::await(c->getConfig()).accessToken, "segredo-do-token");
    VendaDto v = venda(EnumTipoVenda::delivery);
    v.base->id = "v1";
    v.delivery->status = EnumDeliveryPedidoStatus::aberto;
    vendas->saveOrUpdate(v);
    // Load first, so that the order, the settings and the counts are there to be written out.
    ScreenTest::await(c->load());
    c->setFiltrosStatus({EnumDeliveryFilterStatus::aberto});

    const QString texto = c->toString();
    EXPECT_FALSE(texto.contains("segredo")) << texto.toStdString();
    QStringList nomes;
    // Takes what stands before the first ": " of every line, so a value broken over two lines
    // would show up as an extra name.
    for (const QString& linha : texto.split('\n')) nomes << linha.section(": ", 0, 0);
    const QStringList esperados{
        "configuracaoEntregadorDto", "pedidos", "configuracaoCatalogoDto", "configuracaoIFoodDto", "rovix",
        "qtdPedidosComErroCatalogo", "qtdPedidosComErroIFood", "isLoading", "filtrosStatusSelecionados",
        "isExecutingAction", "mostrarBotaoEmitirNotaFiscal", "podeEmitirNotaFiscal", "iFoodConfigurado",
        "aceitarPedidoAutomaticamente", "sincronizacaoIFoodPendente", "orientation", "dispositivos", "iFoodMerchantData",
        "qtdPedidosComErro", "qtdPedidosAbertoCatalogo", "qtdPedidosAbertoIFood", "temPedidosParaAvisar",
        "possuiEntregadorCadastrado", "pedidosFiltrados", "qtdByStatus", "qtdPedidosAguardandoConfirmacao", "podeImprimir"};
    // Comparing whole lists catches a missing, repeated, extra or misplaced name at once.
    EXPECT_EQ(nomes, esperados);
    // Orders and settings appear by their ids alone, which keeps customer data and tokens out of
    // the log.
    EXPECT_TRUE(texto.contains("pedidos: [v1]"));
    EXPECT_TRUE(texto.contains("configuracaoIFoodDto: i"));
    EXPECT_TRUE(texto.contains("filtrosStatusSelecionados: [Aberto]"));
    EXPECT_TRUE(texto.contains("Aberto: 1"));
}

}  // namespace delivery_controller_leituras_test
