#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/controllers/integracoes_pedido_error_controller.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "app/modules/administrativo/config_mesas_comandas/repositories/config_mesas_comandas_repository_local.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/comanda_config/repositories/comanda_config_repository_local.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/repositories/mesa_config_repository_local.h"
#include "app/modules/administrativo/config_taxa_servico/repositories/taxa_servico_repository_local.h"
#include "app/modules/administrativo/config_taxa_servico/services/taxa_servico_service.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/cliente/repositories/cliente_repository_local.h"
#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/integracoes/delivery/repositories/integracoes_pedido_error_repository_local.h"
#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/components/integracoes_pedido_error_dialog.h"
#include "app/shared/components/dialogs/testdata/close_open_dialogs.h"
#include "app/shared/components/main_window/main_window.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/theme/app_theme.h"
#include "testing/screen_testing.h"
#include "app/modules/integracoes/delivery/submodules/catalogo_online/services/pedido_catalogo_online_menu_digital_service.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/enums/delivery_pedido_motivo_cancelamento.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_atendimento_repository.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/submodules/atendimento/services/venda_atendimento_service.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "testing/stand_ins/catalogo_online/catalogo_online_server.h"
#include "app/modules/integracoes/delivery/submodules/ifood/testdata/ifood_stand_in.h"
#include "app/modules/integracoes/delivery/submodules/ifood/order/services/order_ifood_service.h"
#include "testing/stand_ins/ifood/ifood_server.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/produto/submodules/prod_composicao/repositories/prod_composicao_item_repository_local.h"

namespace integracoes_pedido_error_controller_test {

// The queue and the sales on the application's schema in a real file.
class IntegracoesPedidoErrorControllerTest : public VendaServiceTest {
protected:
    void SetUp() override {
        VendaServiceTest::SetUp();
        // One sales service is shared by the controller, which looks for an existing sale, and the
        // order service, which makes new ones, so both work on the same sales.
        vendas = std::make_shared<VendaService>(dependencias());
        auto configuracao = std::make_shared<ConfiguracaoIFoodService>(std::make_shared<ConfiguracaoIFoodRepositoryLocal>());
        // What an import needs, so that one made by mistake shows as a second sale.
        OrderIFoodService::Cadastros cadastros;
        cadastros.clientes = std::make_shared<ClienteService>(std::make_shared<ClienteRepositoryLocal>(), nullptr);
        cadastros.cidades = std::make_shared<CidadeRepositoryLocal>();
        cadastros.taxas = std::make_shared<TaxaServicoService>(std::make_shared<TaxaServicoRepositoryLocal>(), nullptr);
        // The composition repository is given a function that fetches products by id, so it needs
        // no product repository of its own.
        cadastros.composicoes = std::make_shared<ProdComposicaoItemRepositoryLocal>(
            [](const QStringList& ids) { return ProdutoRepositoryLocal().getByIds(ids); });
        pedidos = std::make_shared<OrderIFoodService>(configuracao, std::make_shared<EventIFoodRepositoryLocal>(), vendas,
                                                      cadastros);
        // The catalogue service gets everything both of its routes need: tables, tabs and their
        // settings for orders served in the shop, customers and cities for deliveries.
        PedidoCatalogoOnlineMenuDigitalService::Dependencias d;
        d.vendas = std::make_shared<VendaRepositoryLocal>();
        d.atendimentos = std::make_shared<VendaAtendimentoService>(std::make_shared<VendaAtendimentoRepository>(), nullptr,
                                                                    std::make_shared<TaxaServicoRepositoryLocal>());
        d.configMesasComandas = std::make_shared<ConfigMesasComandasRepositoryLocal>();
        d.mesas = std::make_shared<MesaConfigRepositoryLocal>();
        d.comandas = std::make_shared<ComandaConfigRepositoryLocal>();
        // The same customer service the marketplace import uses.
        d.clientes = cadastros.clientes;
        d.cidades = std::make_shared<CidadeRepositoryLocal>();
        d.produtos = std::make_shared<ProdutoRepositoryLocal>();
        // d is moved from here and must not be used afterwards.
        catalogo = std::make_shared<PedidoCatalogoOnlineMenuDigitalService>(std::move(d));
        controller = std::make_shared<IntegracoesPedidoErrorController>(std::make_shared<IntegracoesPedidoErrorService>(),
                                                                        pedidos, vendas, catalogo);
    }
    // A catalogue or digital-menu order queued with a reason of an earlier try.
    IntegracoesPedidoErrorDto enfileirarCatalogo(qint64 id, EnumIntegrador integrador, const nlohmann::ordered_json& pedido) {
        // The returned row is the one read back from the queue, not one built here, because it
        // must carry the stored id by which removerPedido later finds it. When the row is missing
        // the helper records a failure and returns an empty one, since a fatal assertion cannot be
        // used in a function that returns a value.
        IntegracoesPedidoErrorRepositoryLocal::salvar(QString::number(id), integrador, QString::fromStdString(pedido.dump()),
                                                      QStringLiteral("Exception: Mesa não encontrada."));
        // An empty channel list loads rows of every channel, so one helper serves both catalogue
        // and digital-menu orders. Each call replaces the controller's list; rows returned earlier
        // are copies and stay usable.
        controller->load({});
        for (const IntegracoesPedidoErrorDto& erro : controller->pedidosComErro())
            if (erro.idPedido == QString::number(id)) return erro;
        ADD_FAILURE() << "not queued " << id;
        return {};
    }
    int vendasDoCatalogo(qint64 id) {
        // Counts by the catalogue's delivery id, which separates delivery sales from table orders.
        // Deletion is not filtered, so a second sale would show even if it were marked deleted.
        return int(count(QStringLiteral("SELECT COUNT(*) FROM venda WHERE delivery_catalogo_online_id = ?"), {QString::number(id)}));
    }
    int itensDaMesa(int numero) {
        // Counts items, not sales, since orders for one table add items to its service. The
        // table's number is compared as text.
        return int(count(QStringLiteral("SELECT COUNT(*) FROM venda_item vi JOIN venda v ON v.id_venda = vi.id_venda "
                                        "JOIN venda_atendimento a ON a.id_venda = v.id_venda WHERE a.identificador = ?"),
                         {QString::number(numero)}));
    }
    // Its product id, "suco", must match the product row a test inserts, or the conversion has
    // nothing to sell.
    static nlohmann::ordered_json suco() { return CatalogoOnlineServer::linha("suco", "Suco", 8, 1); }
    // A marketplace order already made into a sale.
    void venderPedido(const QString& idIFood) {
        // Saved directly through the sales service, with no import involved. The marketplace id
        // set below is what the controller later searches by.
        VendaDto v = venda(EnumTipoVenda::delivery);
        v.delivery->status = EnumDeliveryPedidoStatus::aberto;
        v.delivery->iFood = VendaDeliveryIFood();
        v.delivery->iFood->id = idIFood;
        v.delivery->iFood->codigo = QStringLiteral("1234");
        vendas->saveOrUpdate(v);
    }
    int vendasDoPedido(const QString& idIFood) {
        // Counts every sale of that order, deleted ones included, so a duplicate cannot hide.
        return db()->rawQuery("SELECT COUNT(*) AS n FROM venda WHERE delivery_ifood_id = ?", {idIFood}).first().value("n").toInt();
    }

    std::shared_ptr<VendaService> vendas;
    std::shared_ptr<OrderIFoodService> pedidos;
    std::shared_ptr<PedidoCatalogoOnlineMenuDigitalService> catalogo;
    std::shared_ptr<IntegracoesPedidoErrorController> controller;
};

// A refused cancellation is queued while its sale lives on: bringing the row in again must not
// sell the order twice; the row just leaves the queue.
TEST_F(IntegracoesPedidoErrorControllerTest, RetryingAnOrderThatAlreadyHasALiveSaleOnlyDropsItsRow) {
    // The sale comes first and shares the id "o-1" with the document queued below, which is how
    // the retry recognises the order.
    venderPedido(QStringLiteral("o-1"));
    const nlohmann::ordered_json pedido = IFoodServer::pedido(IFoodServer::Pedido::retirada, QStringLiteral("o-1"));
    IntegracoesPedidoErrorRepositoryLocal::salvar(QStringLiteral("o-1"), EnumIntegrador::iFood,
                                                  QString::fromStdString(pedido.dump()),
                                                  QStringLiteral("Exception: O cancelamento foi recusado."));
    controller->load({EnumIntegrador::iFood});
    ASSERT_EQ(controller->pedidosComErro().size(), 1);

    // Called directly, so it has finished when it returns and the checks need no wait.
    controller->sincronizarPedidoIFood(controller->pedidosComErro().first());

    // The order service here is able to import, so this would read 2 if the lookup of the existing
    // sale were skipped.
    EXPECT_EQ(vendasDoPedido(QStringLiteral("o-1")), 1);
    EXPECT_FALSE(controller->temPedidosComErro());
    EXPECT_EQ(IntegracoesPedidoErrorRepositoryLocal::getQtdPedidosComErro({EnumIntegrador::iFood}), 0);
}

// The retry converts the order as it was queued: as a table's items when it names a table,
// else as a delivery sale, whichever channel queued it; an order the intake finds already
// imported makes no second sale; each success drops the row.
TEST_F(IntegracoesPedidoErrorControllerTest, ACatalogueRetryConvertsTheQueuedOrderOnceAndDropsItsRow) {
    // The product that suco() refers to.
    VendaBancoFixture::inserir(*db(), "produto", {{"id_produto", "suco"}, {"descricao", "Suco"}, {"codigo_produto", 77}});
    // Table service switched on and table 5 not blocked, the state in which the first order can be
    // put on its table.
    VendaBancoFixture::inserir(*db(), "config_mesas_comandas",
                               {{"id_config_mesas_comandas", "c"}, {"habilitado", 1}, {"tipo_atendimento", 0}});
    VendaBancoFixture::inserir(*db(), "mesa_config", {{"id_mesa_config", "m5"}, {"numero", 5}, {"bloqueada", 0}});
    // Order 401 names table 5 and order 402 names none. The controller looks only at that, not at
    // the channel, which differs between the two.
    const IntegracoesPedidoErrorDto mesa =
        enfileirarCatalogo(401, EnumIntegrador::catalogoOnline, CatalogoOnlineServer::pedidoMesaComanda(401, 5, true, suco()));
    const IntegracoesPedidoErrorDto entrega =
        enfileirarCatalogo(402, EnumIntegrador::menuDigital, CatalogoOnlineServer::pedidoDelivery(402, suco()));

    controller->sincronizarPedidoCatalogo(mesa);
    EXPECT_EQ(itensDaMesa(5), 1) << "a table's order goes to the table, whatever queued it";
    // Order 401 became items on a table, so no sale carries its number as a delivery.
    EXPECT_EQ(vendasDoCatalogo(401), 0);
    controller->sincronizarPedidoCatalogo(entrega);
    EXPECT_EQ(vendasDoCatalogo(402), 1) << "an order without a table is a delivery sale";
    // Checked after both retries: the first left order 402 on the list, so only now can it be
    // empty.
    EXPECT_FALSE(controller->temPedidosComErro());
    EXPECT_EQ(IntegracoesPedidoErrorRepositoryLocal::getQtdPedidosComErro({}), 0);

    // Queued again after its sale was made (an import whose end was lost): no second sale.
    const IntegracoesPedidoErrorDto deNovo =
        enfileirarCatalogo(402, EnumIntegrador::catalogoOnline, CatalogoOnlineServer::pedidoDelivery(402, suco()));
    // The controller makes no check of its own for catalogue orders, unlike marketplace ones. The
    // conversion finds the existing sale and returns normally, so the row is dropped as after any
    // success.
    controller->sincronizarPedidoCatalogo(deNovo);
    EXPECT_EQ(vendasDoCatalogo(402), 1);
    EXPECT_EQ(IntegracoesPedidoErrorRepositoryLocal::getQtdPedidosComErro({}), 0);
}

// A retry that fails again keeps the row, with the new reason in the queue and on the list.
TEST_F(IntegracoesPedidoErrorControllerTest, AFailedCatalogueRetryKeepsTheRowWithItsNewReason) {
    nlohmann::ordered_json semTotal = CatalogoOnlineServer::pedidoDelivery(403, suco());
    // Without its total the order is still a valid JSON object, so it gets past the first parsing
    // check and fails later, with a reason other than the one for unreadable text.
    semTotal.erase("Total");
    const IntegracoesPedidoErrorDto erro = enfileirarCatalogo(403, EnumIntegrador::catalogoOnline, semTotal);

    // The exception must still reach the caller after the reason has been rewritten, because that
    // is how the screen learns of the failure.
    EXPECT_THROW(controller->sincronizarPedidoCatalogo(erro), AppException);

    // The failed try must leave no sale behind, or the next one would find the order already
    // imported.
    EXPECT_EQ(vendasDoCatalogo(403), 0);
    // Looked up by order id and channel together, straight from the table.
    const std::optional<IntegracoesPedidoErrorDto> guardado =
        IntegracoesPedidoErrorRepositoryLocal::getByIdPedido(QStringLiteral("403"), EnumIntegrador::catalogoOnline);
    ASSERT_TRUE(guardado.has_value());
    EXPECT_EQ(guardado->error, QStringLiteral("Valor inválido."));
    // The list was not loaded again: the controller changed the reason of the row already in
    // memory and added no second one.
    ASSERT_EQ(controller->pedidosComErro().size(), 1);
    EXPECT_EQ(controller->pedidosComErro().first().error, QStringLiteral("Valor inválido."));
}

// The cancellation reaches the marketplace with the reason's code in digits and its text, for
// the row's order id even when the order's text cannot be read; the row stays queued.
TEST_F(IntegracoesPedidoErrorControllerTest, ACancellationAsksTheMarketplaceAndKeepsTheRow) {
    IFoodStandIn stand;
    ConfiguracaoIFoodDto config;
    config.base = BaseDtoFields();
    config.accessToken = stand.ifood.accessToken();
    config.refreshToken = stand.ifood.refreshToken();
    // A temporary service is enough, because the tokens go to the same configuration table the
    // fixture's order service works with.
    ConfiguracaoIFoodService(std::make_shared<ConfiguracaoIFoodRepositoryLocal>()).saveOrUpdate(config);
    stand.ifood.setOrder(nlohmann::ordered_json{{"id", "o-7"}, {"displayId", "0007"}});
    // The text breaks off before the id's value, so the id in the request can only come from the
    // row itself.
    IntegracoesPedidoErrorRepositoryLocal::salvar(QStringLiteral("o-7"), EnumIntegrador::iFood, QStringLiteral("{\"id\": "),
                                                  QStringLiteral("Exception: Unexpected end of input"));
    controller->load({EnumIntegrador::iFood});
    ASSERT_EQ(controller->pedidosComErro().size(), 1);

    controller->cancelarPedidoIFood(DeliveryPedidoMotivoCancelamento::valuesDeliveryPlaced().first(), controller->pedidosComErro().first());

    // This local hides the fixture's order service of the same name for the rest of the test.
    const QList<LoopbackRequest> pedidos = stand.ifood.requestsTo(QStringLiteral("order/v1.0/orders/o-7/requestCancellation"));
    ASSERT_EQ(pedidos.size(), 1);
    // The code must arrive as a JSON string, not a number.
    EXPECT_EQ(nlohmann::ordered_json::parse(pedidos.first().body.toStdString()),
              (nlohmann::ordered_json{{"cancellationCode", "511"}, {"reason", "ÁREA DE RISCO"}}));
    EXPECT_EQ(IntegracoesPedidoErrorRepositoryLocal::getQtdPedidosComErro({EnumIntegrador::iFood}), 1);
    EXPECT_TRUE(controller->temPedidosComErro());
}

// On "Pedidos com erro", "SINCRONIZAR" on a marketplace order that now imports makes its sale
// and takes its row off the list on screen, the other row staying.
TEST_F(IntegracoesPedidoErrorControllerTest, ASuccessfulMarketplaceRetryOnTheScreenTakesItsRowOffTheList) {
    // The row was queued because its product was not found. With the product and its add-on
    // registered, the same stored text can now be imported.
    VendaBancoFixture::inserir(*db(), "produto", {{"id_produto", "1"}, {"descricao", "Coxinha"}, {"codigo_produto", 90001}});
    VendaBancoFixture::inserir(*db(), "prod_complemento",
                               {{"id_prod_complemento", "g"}, {"nome", "Recheios"}, {"limite_minimo", 0}, {"limite_maximo", 2}});
    VendaBancoFixture::inserir(*db(), "prod_complemento_item",
                               {{"id_prod_complemento_item", "7"}, {"id_prod_complemento", "g"},
                                {"descricao", "Catupiry cremoso"}, {"preco", 1.5}});
    // Signed in, orders confirmed by hand.
    IFoodStandIn stand;
    ConfiguracaoIFoodDto config;
    config.base = BaseDtoFields();
    config.accessToken = stand.ifood.accessToken();
    config.refreshToken = stand.ifood.refreshToken();
    // The controller calls autoAccept after every import; with this off there is no confirmation
    // to send.
    config.aceitarPedidoAutomaticamente = false;
    ConfiguracaoIFoodService(std::make_shared<ConfiguracaoIFoodRepositoryLocal>()).saveOrUpdate(config);
    const nlohmann::ordered_json pedido = IFoodServer::pedido(IFoodServer::Pedido::retirada, QStringLiteral("ord-ok"));
    IntegracoesPedidoErrorRepositoryLocal::salvar(QStringLiteral("ord-ok"), EnumIntegrador::iFood,
                                                  QString::fromStdString(pedido.dump()),
                                                  QStringLiteral("Exception: Produto não encontrado."));
    // A second row that cannot be read. It also keeps the list from becoming empty, since the
    // dialog closes when its last row goes.
    IntegracoesPedidoErrorRepositoryLocal::salvar(QStringLiteral("ord-ruim"), EnumIntegrador::iFood, QStringLiteral("{"),
                                                  QStringLiteral("O pedido recebido não pôde ser lido."));

    // This fixture comes from the sales tests and shows no window, so the test does the screen
    // setup itself.
    AppTheme().apply(*qApp);
    MainWindow window;
    Navigator::instance().setMainWindow(&window);
    ScreenTest::showAt(&window, ScreenTest::kLandscape);
    IntegracoesPedidoErrorDialog::show(&window, controller, {EnumIntegrador::iFood});
    // Returns an empty text while the list is not there, so the waits below can call it repeatedly
    // without a null check. It reads labels only, which is where the count is shown.
    const auto linhas = [] {
        QWidget* lista = ScreenTest::find(QStringLiteral("IntegracoesPedidoErrorDialog"));
        QStringList textos;
        if (lista)
            for (QLabel* l : lista->findChildren<QLabel*>()) textos << l->text();
        return textos.join(u'|');
    };
    ASSERT_TRUE(ScreenTest::waitFor([&] { return linhas().contains(QStringLiteral("Existem 2 pedido(s) com erro:")); }));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Pedido com erro ord-ok")));
    ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("PedidoErrorDetalheDialog")), nullptr);
    ScreenTest::click(ScreenTest::findButton(QStringLiteral("SINCRONIZAR")));
    // Success is recognised by the confirm button of its dialog; a failed retry would bring up an
    // error dialog and end the wait with null.
    QWidget* ok = ScreenTest::shownWhen(QStringLiteral("btn ok success"));
    ASSERT_NE(ok, nullptr) << "the retry failed";
    QStringList textosSucesso;
    // The button is found first, and the labels are then read from the window that holds it.
    for (QLabel* l : ok->window()->findChildren<QLabel*>()) textosSucesso << l->text();
    EXPECT_TRUE(textosSucesso.contains(QStringLiteral("Pedido sincronizado com sucesso.")));
    ScreenTest::click(ok);
    ASSERT_TRUE(ScreenTest::waitFor([] { return ScreenTest::find(QStringLiteral("PedidoErrorDetalheDialog")) == nullptr; }));
    EXPECT_EQ(ScreenTest::find(QStringLiteral("ErrorDialog")), nullptr);
    // The import takes one of the two rows away, and the list must redraw its heading from 2 to 1
    // without being opened again.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return linhas().contains(QStringLiteral("Existem 1 pedido(s) com erro:")); }));
    EXPECT_EQ(ScreenTest::find(QStringLiteral("Pedido com erro ord-ok")), nullptr) << "its row left the screen";
    EXPECT_NE(ScreenTest::find(QStringLiteral("Pedido com erro ord-ruim")), nullptr);
    // One click made exactly one sale.
    EXPECT_EQ(vendasDoPedido(QStringLiteral("ord-ok")), 1);
    // The row left in the queue is ord-ruim, the same one still on screen.
    EXPECT_EQ(IntegracoesPedidoErrorRepositoryLocal::getQtdPedidosComErro({EnumIntegrador::iFood}), 1);
    ScreenTest::saveScreenshot(QStringLiteral("pedidos_com_erro_apos_sincronizar"));
    // The window is a local that dies when the test ends. The dialogs over it are closed and the
    // navigator's pointer to it cleared first, so neither is left referring to a destroyed window.
    closeOpenDialogs();
    Navigator::instance().setMainWindow(nullptr);
}

}  // namespace integracoes_pedido_error_controller_test
