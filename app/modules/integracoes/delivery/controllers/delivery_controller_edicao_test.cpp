#include <gtest/gtest.h>

#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/pages/pedido/delivery_pedido_controller.h"
#include "app/modules/integracoes/delivery/testdata/delivery_controller_fixture.h"
#include "app/modules/pdv/submodules/venda/enums/enum_tipo_venda.h"
#include "app/modules/pdv/submodules/venda/services/testdata/venda_service_fixture.h"
#include "app/modules/pdv/submodules/venda/stores/venda_cliente_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_delivery_lista_store.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "testing/app_exception_message.h"
#include "testing/flow_testing.h"

namespace delivery_controller_edicao_test {

// The customer pane answers what the test sets; the counter notes what it was opened with and
// does, while open, what the test makes it do.
class DialogosGravados : public IDeliveryDialogos {
public:
    QCoro::Task<std::shared_ptr<VendaClienteStore>> clienteNovoDelivery() override {
        ++paineis;
        // A copy: QCoro moves from a non-const lvalue given to co_return.
        co_return std::shared_ptr<VendaClienteStore>(cliente);
    }
    QCoro::Task<> abrirPdv(QVariantMap argumentos) override {
        aberturas << argumentos;
        if (noPdv) noPdv(argumentos);
        co_return;
    }

    std::shared_ptr<VendaClienteStore> cliente;
    std::function<void(const QVariantMap&)> noPdv;
    int paineis = 0;
    QList<QVariantMap> aberturas;
};

class DeliveryControllerEdicaoTest : public VendaServiceTest {
protected:
    void SetUp() override {
        VendaServiceTest::SetUp();
        vendas = std::make_shared<VendaService>(dependencias());
        DeliveryController::Servicos s = DeliveryControllerFixture::servicos(vendas);
        s.dialogos = dialogos;
        pedido = s.pedido;
        c = std::make_shared<DeliveryController>(std::move(s));
    }

    // An open delivery order of 20 saved under `id`.
    void salvar(const QString& id) {
        VendaDto v = venda(EnumTipoVenda::delivery);
        v.base->id = id;
        vendas->saveOrUpdate(v);
    }
    QStringList ids() const {
        QStringList lista;
        for (const auto& row : c->pedidos()) lista << row->base().id;
        return lista;
    }

    std::shared_ptr<VendaService> vendas;
    std::shared_ptr<DialogosGravados> dialogos = std::make_shared<DialogosGravados>();
    std::shared_ptr<DeliveryPedidoController> pedido;
    std::shared_ptr<DeliveryController> c;
};

// The counter opens only with a customer; the board reloads either way, so an order saved
// while the counter was open (or through "PULAR") is listed when the flow ends.
TEST_F(DeliveryControllerEdicaoTest, ANewOrderOpensTheCounterForTheChosenCustomerAndReloadsTheBoardEitherWay) {
    struct Caso {
        const char* nome;
        bool comCliente;
        int aberturas;
    };
    const Caso casos[] = {{"pane left or skipped", false, 0}, {"customer chosen", true, 1}};
    int n = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        dialogos->aberturas.clear();
        dialogos->cliente = caso.comCliente ? VendaClienteStoreFactory::fromDto(VendaClienteDto{.nomeCliente = QStringLiteral("Maria")})
                                            : nullptr;
        const QString id = QStringLiteral("novo-%1").arg(++n);
        // The sale the counter (or the skipped pane's counter) saves meanwhile.
        dialogos->noPdv = [&](const QVariantMap&) { salvar(id); };
        if (!caso.comCliente) salvar(id);
        ScreenTest::await(c->novoDelivery());
        ASSERT_EQ(dialogos->aberturas.size(), caso.aberturas);
        if (caso.comCliente) {
            const QVariantMap& a = dialogos->aberturas.first();
            EXPECT_EQ(a.value(QStringLiteral("tipoVenda")).toInt(), static_cast<int>(EnumTipoVenda::delivery));
            const auto cliente = a.value(QStringLiteral("vendaCliente")).value<std::shared_ptr<VendaClienteStore>>();
            EXPECT_EQ(cliente, dialogos->cliente) << "the pane's own customer, not a copy";
        }
        EXPECT_TRUE(ids().contains(id)) << "the board was reloaded after the flow";
    }
    EXPECT_EQ(dialogos->paineis, 2);
}

// The counter gets the stored sale; back from it, the order page shows what was stored there,
// a deleted order leaves the page and the board, and an unknown id opens nothing.
TEST_F(DeliveryControllerEdicaoTest, EditingOpensTheStoredOrderAtTheCounterAndShowsWhatItLeftStored) {
    salvar(QStringLiteral("p1"));
    ScreenTest::await(c->load());
    ASSERT_EQ(ids(), QStringList{QStringLiteral("p1")});
    pedido->setPedido(nullptr);

    // The counter adds a note.
    dialogos->noPdv = [&](const QVariantMap& argumentos) {
        const auto aberta = argumentos.value(QStringLiteral("venda")).value<std::shared_ptr<VendaStore>>();
        ASSERT_TRUE(aberta);
        EXPECT_EQ(aberta->base().id, QStringLiteral("p1"));
        EXPECT_FALSE(argumentos.contains(QStringLiteral("tipoVenda"))) << "the kind comes with the sale";
        db()->execute("UPDATE venda SET observacao = 'sem cebola' WHERE id_venda = 'p1'");
    };
    ScreenTest::await(c->editarPedido(QStringLiteral("p1")));
    ASSERT_EQ(dialogos->aberturas.size(), 1);
    ASSERT_TRUE(pedido->pedido());
    EXPECT_EQ(pedido->pedido()->base().id, QStringLiteral("p1"));
    EXPECT_EQ(pedido->pedido()->observacao(), QStringLiteral("sem cebola"));

    // Deleted at the counter: nothing stale stays on screen.
    dialogos->noPdv = [&](const QVariantMap&) {
        db()->execute("UPDATE venda SET data_hora_deletado = '2026-01-01T10:00:00.000' WHERE id_venda = 'p1'");
    };
    ScreenTest::await(c->editarPedido(QStringLiteral("p1")));
    EXPECT_EQ(pedido->pedido(), nullptr);
    EXPECT_TRUE(ids().isEmpty());

    dialogos->aberturas.clear();
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(c->editarPedido(QStringLiteral("p1"))); }),
              QStringLiteral("Pedido não encontrado"));
    EXPECT_EQ(appExceptionMessage([&] { ScreenTest::await(c->editarPedido(QStringLiteral("nenhum"))); }),
              QStringLiteral("Pedido não encontrado"));
    EXPECT_TRUE(dialogos->aberturas.isEmpty()) << "the counter never opened";
}

}  // namespace delivery_controller_edicao_test
