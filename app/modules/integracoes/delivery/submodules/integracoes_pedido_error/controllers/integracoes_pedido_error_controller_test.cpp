#include "app/modules/integracoes/delivery/submodules/integracoes_pedido_error/controllers/integracoes_pedido_error_controller.h"

#include <gtest/gtest.h>

#include "app/modules/administrativo/config_taxa_servico/repositories/taxa_servico_repository_local.h"
#include "app/modules/administrativo/config_taxa_servico/services/taxa_servico_service.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/cliente/repositories/cliente_repository_local.h"
#include "app/modules/cliente/services/cliente_service.h"
#include "app/modules/integracoes/delivery/repositories/integracoes_pedido_error_repository_local.h"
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
        vendas = std::make_shared<VendaService>(dependencias());
        auto configuracao = std::make_shared<ConfiguracaoIFoodService>(std::make_shared<ConfiguracaoIFoodRepositoryLocal>());
        // What an import needs, so that one made by mistake shows as a second sale.
        OrderIFoodService::Cadastros cadastros;
        cadastros.clientes = std::make_shared<ClienteService>(std::make_shared<ClienteRepositoryLocal>(), nullptr);
        cadastros.cidades = std::make_shared<CidadeRepositoryLocal>();
        cadastros.taxas = std::make_shared<TaxaServicoService>(std::make_shared<TaxaServicoRepositoryLocal>(), nullptr);
        cadastros.composicoes = std::make_shared<ProdComposicaoItemRepositoryLocal>(
            [](const QStringList& ids) { return ProdutoRepositoryLocal().getByIds(ids); });
        pedidos = std::make_shared<OrderIFoodService>(configuracao, std::make_shared<EventIFoodRepositoryLocal>(), vendas,
                                                      cadastros);
        controller = std::make_shared<IntegracoesPedidoErrorController>(std::make_shared<IntegracoesPedidoErrorService>(),
                                                                        pedidos, vendas);
    }
    // A marketplace order already made into a sale.
    void venderPedido(const QString& idIFood) {
        VendaDto v = venda(EnumTipoVenda::delivery);
        v.delivery->status = EnumDeliveryPedidoStatus::aberto;
        v.delivery->iFood = VendaDeliveryIFood();
        v.delivery->iFood->id = idIFood;
        v.delivery->iFood->codigo = QStringLiteral("1234");
        vendas->saveOrUpdate(v);
    }
    int vendasDoPedido(const QString& idIFood) {
        return db()->rawQuery("SELECT COUNT(*) AS n FROM venda WHERE delivery_ifood_id = ?", {idIFood}).first().value("n").toInt();
    }

    std::shared_ptr<VendaService> vendas;
    std::shared_ptr<OrderIFoodService> pedidos;
    std::shared_ptr<IntegracoesPedidoErrorController> controller;
};

// A refused cancellation is queued while its sale lives on: bringing the row in again must not
// sell the order twice; the row just leaves the queue.
TEST_F(IntegracoesPedidoErrorControllerTest, RetryingAnOrderThatAlreadyHasALiveSaleOnlyDropsItsRow) {
    venderPedido(QStringLiteral("o-1"));
    const nlohmann::ordered_json pedido = IFoodServer::pedido(IFoodServer::Pedido::retirada, QStringLiteral("o-1"));
    IntegracoesPedidoErrorRepositoryLocal::salvar(QStringLiteral("o-1"), EnumIntegrador::iFood,
                                                  QString::fromStdString(pedido.dump()),
                                                  QStringLiteral("Exception: O cancelamento foi recusado."));
    controller->load({EnumIntegrador::iFood});
    ASSERT_EQ(controller->pedidosComErro().size(), 1);

    controller->sincronizarPedidoIFood(controller->pedidosComErro().first());

    EXPECT_EQ(vendasDoPedido(QStringLiteral("o-1")), 1);
    EXPECT_FALSE(controller->temPedidosComErro());
    EXPECT_EQ(IntegracoesPedidoErrorRepositoryLocal::getQtdPedidosComErro({EnumIntegrador::iFood}), 0);
}

}  // namespace integracoes_pedido_error_controller_test
