#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <utility>

#include "app/modules/entregador/stores/entregador_store.h"
#include "app/modules/integracoes/delivery/pages/components/delivery_status_tick.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_widget.h"
#include "app/modules/integracoes/delivery/services/delivery_service.h"
#include "app/modules/integracoes/delivery/testdata/delivery_acoes_fixture.h"
#include "app/shared/components/theme/app_theme.h"
#include "testing/screen_testing.h"

namespace delivery_pedido_widget_edicoes_test {

using S = EnumDeliveryPedidoStatus;
using T = EnumDeliveryTipoEntrega;

// The order view's customer, driver and map controls over the board's stand-ins.
class DeliveryPedidoWidgetEdicoesTest : public DeliveryAcoesTest {
protected:
    void SetUp() override {
        DeliveryAcoesTest::SetUp();
        AppTheme().apply(*qApp);
        vista = std::make_unique<DeliveryPedidoWidget>(DeliveryPedidoWidget::Dependencias{
            pedidoController, controller, std::make_shared<DeliveryStatusTick>(),
            std::make_shared<DeliveryService>([] { return false; }, nullptr)});
        ScreenTest::showAt(vista.get(), QSize(700, 900));
    }
    void TearDown() override {
        ScreenTest::stopWatching();
        vista.reset();
        DeliveryAcoesTest::TearDown();
    }
    void mostrar(const std::shared_ptr<VendaStore>& p) {
        pedidoController->setPedido(p);
        ScreenTest::settle();
    }
    QPushButton* botao(const QString& chave) const {
        auto* b = vista->findChild<QPushButton*>(chave);
        return b && b->isVisibleTo(vista.get()) ? b : nullptr;
    }
    EntregadorConfigDto caio() {
        db()->execute("INSERT OR IGNORE INTO entregador (id_entregador, nome) VALUES ('e-caio', 'Caio')");
        EntregadorConfigDto c;
        c.base = BaseDtoFields();
        c.base->id = QStringLiteral("e-caio");
        c.nome = QStringLiteral("Caio");
        return c;
    }
    // Out for delivery with Ana, whom the app reports as having accepted it (stored so, as the
    // board reads it again after the map).
    std::shared_ptr<VendaStore> aceitoPelaAna() {
        const std::shared_ptr<VendaStore> p = pedido(S::saiuParaEntrega, QString(), T::entregaNoEndereco);
        p->setEntregador(EntregadorConfigFactory::fromDto(entregadoraNoApp()));
        p->delivery()->setIdPedidoAppEntregador(QStringLiteral("app-1"));
        p->delivery()->setStatusRovix(EnumStatusEntregaRovix::aceito);
        vendas->updatePedidoAppEntregadorLocal(p->toDto());
        return p;
    }

    std::unique_ptr<DeliveryPedidoWidget> vista;
};

// "SELECIONAR" without a driver, "ALTERAR" with one, neither label nor action once the app's
// driver accepted, and no button once the order is delivered.
TEST_F(DeliveryPedidoWidgetEdicoesTest, TheDriverButtonFollowsTheDriverAndTheApp) {
    struct Caso {
        const char* nome;
        S status;
        bool comEntregador;
        std::optional<EnumStatusEntregaRovix> app;
        std::optional<QString> rotulo;
        bool ativo;
    };
    const Caso casos[] = {{"no driver", S::aberto, false, std::nullopt, "SELECIONAR", true},
                          {"a driver", S::prontoParaEntregar, true, std::nullopt, "ALTERAR", true},
                          {"accepted in the app", S::saiuParaEntrega, true, EnumStatusEntregaRovix::aceito, "", false},
                          {"delivered", S::entregue, true, std::nullopt, std::nullopt, false}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::shared_ptr<VendaStore> p = pedido(caso.status, QString(), T::entregaNoEndereco);
        if (caso.comEntregador) p->setEntregador(EntregadorConfigFactory::fromDto(caio()));
        p->delivery()->setStatusRovix(caso.app);
        mostrar(p);
        QPushButton* b = botao(QStringLiteral("btn entregador"));
        ASSERT_EQ(b != nullptr, caso.rotulo.has_value());
        if (!b) continue;
        EXPECT_EQ(b->text(), *caso.rotulo);
        EXPECT_EQ(b->isEnabled(), caso.ativo);
    }
}

// A new driver is saved with the order; the same one chosen again saves nothing.
TEST_F(DeliveryPedidoWidgetEdicoesTest, ChoosingADifferentDriverSavesItAndTheSameOneDoesNot) {
    const std::shared_ptr<VendaStore> p = pedido(S::prontoParaEntregar, QString(), T::entregaNoEndereco);
    mostrar(p);
    telas.entregador = caio();
    ScreenTest::click(botao(QStringLiteral("btn entregador")));
    ASSERT_TRUE(ScreenTest::settle());
    const std::optional<VendaDto> gravada = vendas->getById(p->base().id);
    ASSERT_TRUE(gravada->entregador.has_value());
    EXPECT_EQ(gravada->entregador->base->id, QStringLiteral("e-caio"));
    EXPECT_EQ(botao(QStringLiteral("btn entregador"))->text(), QStringLiteral("ALTERAR"));

    const int versao = gravada->versao;
    ScreenTest::click(botao(QStringLiteral("btn entregador")));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(telas.buscasEntregador.size(), 2);
    EXPECT_EQ(vendas->getById(p->base().id)->versao, versao) << "the same driver: nothing saved";
}

// The board reloading while the driver list is open (the driver app's poll every 30 s) keeps the
// order being changed on screen: the driver chosen is the one saved, and the view shows what was
// saved. A reload once the change is done shows the copy it read.
TEST_F(DeliveryPedidoWidgetEdicoesTest, ABoardReloadWhileTheDriverIsChosenLeavesTheChangeToTheOrderShown) {
    const std::shared_ptr<VendaStore> p = pedido(S::prontoParaEntregar, QString(), T::entregaNoEndereco);
    mostrar(p);
    telas.entregador = caio();
    telas.enquantoAberta = [this] { return controller->load(); };
    ScreenTest::click(botao(QStringLiteral("btn entregador")));
    // The save is waited for by its result: a quiet loop may come before the save starts.
    std::optional<VendaDto> gravada;
    ASSERT_TRUE(ScreenTest::waitFor([&] {
        gravada = vendas->getById(p->base().id);
        return gravada && gravada->entregador.has_value();
    })) << "the driver chosen was saved";
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(pedidoController->pedido(), p) << "the order being changed stays on screen";
    EXPECT_EQ(gravada->entregador->base->id, QStringLiteral("e-caio"));
    ASSERT_TRUE(p->entregador());
    EXPECT_EQ(p->entregador()->nome(), QStringLiteral("Caio"));

    telas.enquantoAberta = nullptr;
    ScreenTest::await(controller->load());
    ASSERT_TRUE(pedidoController->pedido());
    EXPECT_NE(pedidoController->pedido(), p) << "with no action running, the copy read is shown";
    EXPECT_EQ(pedidoController->pedido()->base().id, p->base().id);
}

// "VER LOCALIZAÇÃO" only for a delivery the app's driver accepted; it opens the map with the
// driver's link and the customer's address, or, without a maps key, the notice.
TEST_F(DeliveryPedidoWidgetEdicoesTest, TheMapOpensForTheAcceptedDeliveryWithTheDriversLink) {
    const std::shared_ptr<VendaStore> p = aceitoPelaAna();
    ScreenTest::await(controller->load());
    mostrar(p);
    EXPECT_EQ(botao(QStringLiteral("btn ver localizacao")), nullptr) << "the app is off";
    rovixLigado(QStringLiteral("chave-mapas"));
    ScreenTest::await(controller->buscarRovix());
    ScreenTest::settle();
    ASSERT_NE(botao(QStringLiteral("btn ver localizacao")), nullptr);
    EXPECT_EQ(vista->findChild<QLabel*>(QStringLiteral("status rovix"))->text(), QStringLiteral("Aceito pelo entregador"));
    ScreenTest::click(botao(QStringLiteral("btn ver localizacao")));
    ASSERT_TRUE(ScreenTest::settle());
    ASSERT_EQ(telas.mapas.size(), 1);
    EXPECT_EQ(telas.mapas[0].chave, QStringLiteral("chave-mapas"));
    EXPECT_EQ(telas.mapas[0].entregadorId, QStringLiteral("V-1"));
    EXPECT_EQ(telas.mapas[0].endereco.logradouro, QStringLiteral("Rua das Flores"));

    RovixDto semChave = *rovix->get();
    semChave.apiKeyGoogleMaps = QString();
    rovix->saveOrUpdate(semChave);
    ScreenTest::await(controller->buscarRovix());
    ScreenTest::settle();
    ScreenTest::click(botao(QStringLiteral("btn ver localizacao")));
    ASSERT_TRUE(ScreenTest::settle());
    ASSERT_EQ(telas.mapas.size(), 2);
    EXPECT_EQ(telas.mapas[1].chave, std::nullopt) << "the notice that the key is missing";

    pedidoController->pedido()->delivery()->setStatusRovix(EnumStatusEntregaRovix::pendente);
    ScreenTest::settle();
    EXPECT_EQ(botao(QStringLiteral("btn ver localizacao")), nullptr) << "not yet accepted";
}

// A marketplace order whose address was not found takes a registered customer from the search,
// saved and announced; a counter order never offers it.
TEST_F(DeliveryPedidoWidgetEdicoesTest, SelectingTheCustomerOfAnUnlocatedMarketplaceOrderSavesIt) {
    mostrar(pedido(S::aberto));
    EXPECT_EQ(botao(QStringLiteral("btn selecionar cliente")), nullptr) << "a counter order";

    const std::shared_ptr<VendaStore> p = pedido(S::aberto, QStringLiteral("o-1"));
    ScreenTest::await(controller->load());
    mostrar(p);
    ClienteDto bruna;
    bruna.base = BaseDtoFields();
    bruna.nome = QStringLiteral("Bruna");
    telas.cliente = bruna;
    QString aviso;
    ScreenTest::whenShown(QStringLiteral("btn ok success"), [&aviso](QWidget* ok) {
        for (QLabel* l : ok->window()->findChildren<QLabel*>()) aviso += l->text();
        ScreenTest::click(ok);
    });
    ScreenTest::click(botao(QStringLiteral("btn selecionar cliente")));
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_TRUE(aviso.contains(QStringLiteral("O cliente do pedido foi atualizado."))) << aviso.toStdString();
    EXPECT_EQ(vendas->getById(p->base().id)->cliente->nomeCliente, QStringLiteral("Bruna"));
    EXPECT_EQ(pedidoController->pedido()->clienteDisplay(), QStringLiteral("Bruna"));
}

// The customer search and the map run under the board's one-action guard, as the driver change
// does: while one of them is open, a second tap on any of the three opens nothing, and once it
// closes they open again.
TEST_F(DeliveryPedidoWidgetEdicoesTest, WhileTheCustomerSearchOrTheMapIsOpenNoOtherEditStarts) {
    rovixLigado(QStringLiteral("chave-mapas"));
    ScreenTest::await(controller->buscarRovix());
    struct Caso {
        const char* nome;
        std::function<std::shared_ptr<VendaStore>()> pedido;
        QString botao;
        // The customer's change ends with its notice.
        bool avisa;
    };
    const Caso casos[] = {
        {"cliente", [this] { return pedido(S::aberto, QStringLiteral("o-1")); }, QStringLiteral("btn selecionar cliente"), true},
        {"mapa", [this] { return aceitoPelaAna(); }, QStringLiteral("btn ver localizacao"), false},
    };
    ClienteDto bruna;
    bruna.base = BaseDtoFields();
    bruna.nome = QStringLiteral("Bruna");
    telas.cliente = bruna;
    const auto tocar = [this](const Caso& caso) {
        if (caso.avisa) ScreenTest::whenShown(QStringLiteral("btn ok success"), [](QWidget* ok) { ScreenTest::click(ok); });
        ScreenTest::click(botao(caso.botao));
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::shared_ptr<VendaStore> p = caso.pedido();
        ScreenTest::await(controller->load());
        mostrar(p);
        ASSERT_NE(botao(caso.botao), nullptr);
        const auto aberturas = [this] { return telas.buscasCliente + telas.mapas.size() + telas.buscasEntregador.size(); };
        const qsizetype antes = aberturas();
        bool ocupado = false;
        bool tocado = false;
        telas.enquantoAberta = [&]() -> QCoro::Task<> {
            // Only the first page taps again: a second one that opens would tap on for ever.
            if (std::exchange(tocado, true)) co_return;
            ocupado = controller->isExecutingAction();
            for (const QString& chave : {caso.botao, QStringLiteral("btn entregador")})
                if (QPushButton* b = botao(chave); b && b->isEnabled()) ScreenTest::click(b);
            co_return;
        };
        tocar(caso);
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_TRUE(ocupado) << "the page opened under the guard";
        EXPECT_EQ(aberturas(), antes + 1) << "a second tap opened nothing";
        EXPECT_FALSE(controller->isExecutingAction());

        telas.enquantoAberta = nullptr;
        ASSERT_NE(botao(caso.botao), nullptr);
        tocar(caso);
        ASSERT_TRUE(ScreenTest::settle());
        EXPECT_EQ(aberturas(), antes + 2) << "free again once it closed";
    }
}

// The map may stay open for the whole delivery while the driver app's poll, under the guard,
// leaves the order on screen alone: back from it, the view shows the order as stored by then,
// not the copy from before the map (whose next step the driver already took).
TEST_F(DeliveryPedidoWidgetEdicoesTest, BackFromTheMapTheViewShowsWhatThePollStoredMeanwhile) {
    rovixLigado(QStringLiteral("chave-mapas"));
    ScreenTest::await(controller->buscarRovix());
    const std::shared_ptr<VendaStore> p = aceitoPelaAna();
    ScreenTest::await(controller->load());
    mostrar(p);
    telas.enquantoAberta = [this, id = p->base().id]() -> QCoro::Task<> {
        // The poll imports the driver's "delivered" and reloads the board.
        VendaDto entregue = *vendas->getById(id);
        entregue.delivery->status = S::entregue;
        entregue.delivery->statusRovix = EnumStatusEntregaRovix::finalizado;
        vendas->updatePedidoRovix(entregue);
        co_await controller->load();
    };
    ScreenTest::click(botao(QStringLiteral("btn ver localizacao")));
    // The reading after the map is waited for by its result: a quiet loop may come before it.
    EXPECT_TRUE(ScreenTest::waitFor([this] {
        const std::shared_ptr<VendaStore> mostrado = pedidoController->pedido();
        return mostrado && mostrado->delivery() && mostrado->delivery()->status() == S::entregue;
    })) << "the view still shows the copy from before the map";
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(telas.mapas.size(), 1);
    ASSERT_TRUE(pedidoController->pedido());
    EXPECT_EQ(pedidoController->pedido()->base().id, p->base().id);
}

}  // namespace delivery_pedido_widget_edicoes_test
