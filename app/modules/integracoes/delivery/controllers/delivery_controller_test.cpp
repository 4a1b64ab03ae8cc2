#include <gtest/gtest.h>

#include "app/modules/entregador/repositories/entregador_repository_local.h"
#include "app/modules/integracoes/delivery/controllers/delivery_controller.h"
#include "app/modules/integracoes/delivery/submodules/taxa_delivery/repositories/taxa_delivery_repository_local.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/rovix/repositories/rovix_repository_local.h"
#include "app/modules/rovix/services/rovix_service.h"
#include "app/shared/exceptions/operation_canceled_exception.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace delivery_controller_test {

class DeliveryControllerTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators = {[](Batch& batch) { TaxaDeliveryRepositoryLocal().create(batch); }, EntregadorRepositoryLocal::criarTabela,
                           [](Batch& b) { RovixRepositoryLocal().create(b); }};
        return s;
    }

    DeliveryController controller() {
        DeliveryController::Fontes f;
        f.taxasDelivery = [] { return TaxaDeliveryRepositoryLocal::getAtivas(*SQFLiteHelper().getDb()); };
        f.possuiEntregadorCadastrado = [] {
            return EntregadorRepositoryLocal::possuiEntregadorCadastrado(*SQFLiteHelper().getDb());
        };
        f.rovixService = std::make_shared<RovixService>();
        return DeliveryController(f);
    }

    static VendaDto pedido(const QString& id, int minuto, bool cancelada = false) {
        VendaDto v;
        v.base = BaseDtoFields{id, {}, {}, QDateTime(QDate(2026, 1, 2), QTime(10, minuto))};
        v.vendaCancelada = cancelada;
        return v;
    }
};

TEST_F(DeliveryControllerTest, FeesAndDriversAreTheLiveOnesOfTheDatabase) {
    db()->execute("INSERT INTO taxa_delivery (id_taxa_delivery, nome, valor) VALUES ('t1', 'Centro', 5.5), "
                  "('t2', 'Bairro', 8)");
    db()->execute("INSERT INTO taxa_delivery (id_taxa_delivery, nome, valor, data_hora_deletado) VALUES "
                  "('t3', 'Antiga', 1, '2026-01-01T00:00:00.000')");
    DeliveryController c = controller();
    EXPECT_TRUE(c.taxasDelivery().isEmpty()) << "the list starts empty";
    c.buscarTaxaDelivery();
    ASSERT_EQ(c.taxasDelivery().size(), 2);
    EXPECT_EQ(c.taxasDelivery().at(0).nome, "Bairro");
    EXPECT_EQ(c.taxasDelivery().at(1).valor, 5.5);

    EXPECT_FALSE(c.possuiEntregadorCadastrado());
    db()->execute("INSERT INTO entregador (id_entregador, nome, data_hora_deletado) VALUES "
                  "('e0', 'Saiu', '2026-01-01T00:00:00.000')");
    EXPECT_FALSE(c.possuiEntregadorCadastrado());
    db()->execute("INSERT INTO entregador (id_entregador, nome) VALUES ('e1', 'Ana')");
    EXPECT_TRUE(c.possuiEntregadorCadastrado());
}

TEST_F(DeliveryControllerTest, TheBoardTakesNewOrdersReplacesOnlyByNewerVersionsAndDropsCancelledOnes) {
    DeliveryController c = controller();
    c.updatePedido(pedido("a", 5));
    c.updatePedido(pedido("b", 5));
    c.updatePedido(pedido("a", 1));  // older: kept as it was
    EXPECT_EQ(c.pedidos().at(0).base->dataHoraUltimaAlteracao.time().minute(), 5);
    c.updatePedido(pedido("a", 9));
    EXPECT_EQ(c.pedidos().at(0).base->dataHoraUltimaAlteracao.time().minute(), 9);
    c.updatePedido(pedido("b", 6, true));
    c.updatePedido(pedido("c", 6, true));  // a cancelled order never joins
    ASSERT_EQ(c.pedidos().size(), 1);
    c.adicionarNovoPedido(pedido("a", 2));  // a new save refreshes the row whatever its time
    c.adicionarNovoPedido(pedido("d", 2));
    ASSERT_EQ(c.pedidos().size(), 2);
    EXPECT_EQ(c.pedidos().at(0).base->dataHoraUltimaAlteracao.time().minute(), 2);
}

TEST_F(DeliveryControllerTest, TheDriverAppRefusesWithAReasonWhatItCannotTake) {
    DeliveryController c = controller();
    VendaStore venda;
    const auto motivo = [&] {
        try {
            c.enviarPedidoEntregador(venda);
        } catch (const OperationCanceledException& e) {
            return "cancelado: " + e.message().toStdString();
        } catch (const AppException& e) {
            return "erro: " + e.message().toStdString();
        }
        return std::string("enviado");
    };
    venda.setDelivery(std::make_shared<VendaDeliveryStore>());
    venda.delivery()->setStatus(EnumDeliveryPedidoStatus::emPreparo);
    EXPECT_EQ(motivo(), "cancelado: O pedido não está pronto para entrega.");
    venda.delivery()->setStatus(EnumDeliveryPedidoStatus::saiuParaEntrega);
    EXPECT_EQ(motivo(), "cancelado: O aplicativo do entregador não está habilitado.");
    db()->execute("INSERT INTO config_rovix (id_config_rovix, rovix_habilitado) VALUES ('r', 1)");
    EXPECT_EQ(motivo(), "cancelado: O entregador não utiliza o aplicativo.");
    EntregadorConfigDto ana;
    ana.nome = "Ana";
    ana.appEntregadorIdVinculacao = "v1";
    ana.rovixHabilitado = true;
    venda.setEntregador(EntregadorConfigFactory::fromDto(ana));
    // Eligible, but this build has no driver-app client: said so, never reported as sent.
    EXPECT_EQ(motivo(), "erro: Erro ao enviar pedido: o envio ao aplicativo do entregador não está disponível.");
    EXPECT_TRUE(venda.delivery()->idPedidoAppEntregador().isEmpty());
}

}  // namespace delivery_controller_test
