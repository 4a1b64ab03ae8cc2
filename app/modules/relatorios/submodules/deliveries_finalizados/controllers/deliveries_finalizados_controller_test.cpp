/*
 * Runs the finished-deliveries controller against sales written to a database and checks its rows,
 * totals, filter lines and behaviour when a read fails. venda() writes the sales, filtrar() waits
 * for a search to end, and linhas() renders each listed row as one string, so a single comparison
 * covers both content and order. Reads pass through the executor of `consulta`, which lets a test
 * hold one open and make it fail.
 */
#include "app/modules/relatorios/submodules/deliveries_finalizados/controllers/deliveries_finalizados_controller.h"

#include <gtest/gtest.h>

#include "app/modules/relatorios/testdata/relatorio_database_test.h"
#include "testing/flow_testing.h"

namespace deliveries_finalizados_controller_test {

using relatorio_database_test::dia;

class DeliveriesFinalizadosControllerTest : public relatorio_database_test::RelatorioDatabaseTest {
protected:
    // The defaults describe a delivery for Carla worth 10 on device 1, so a test names only what
    // it varies. Designated initialisers must keep the order of declaration, so moving a field
    // here can break the tests' calls.
    struct Venda {
        QDateTime criada;
        // None: still open.
        QDateTime finalizada;
        // A QVariant and not a QString, so that a test can store NULL by passing QVariant().
        QVariant cliente = QStringLiteral("Carla");
        double total = 10;
        QVariant taxa{};
        int tipo = 2;
        QString idCliente{};
        QString idEntregador{};
        QVariant logradouro{};
        QVariant bairro{};
        QVariant numero{};
        int dispositivo = 1;
    };

    // Customer and driver are registered before the sale that refers to them. Tests reuse c1 and
    // e1 across sales, so cadastro() is called repeatedly with the same id.
    void venda(const QString& id, const Venda& v) {
        if (!v.idCliente.isEmpty()) cadastro(QStringLiteral("cliente"), v.idCliente, QStringLiteral("Carla"));
        if (!v.idEntregador.isEmpty()) cadastro(QStringLiteral("entregador"), v.idEntregador, QStringLiteral("Moto ") + v.idEntregador);
        // Sales are numbered in call order from 1, which is how the expected texts identify them:
        // the second sale, on device 12, displays as 012.2.
        VendaBancoFixture::inserir(
            *db(), QStringLiteral("venda"),
            {{"id_venda", id}, {"codigo_venda", ++codigo_}, {"codigo_dispositivo", v.dispositivo}, {"tipo_venda", v.tipo},
             {"nome_cliente", v.cliente}, {"valor_total_liquido", v.total}, {"delivery_taxa_valor", v.taxa},
             {"id_cliente", v.idCliente.isEmpty() ? QVariant() : QVariant(v.idCliente)},
             {"id_entregador", v.idEntregador.isEmpty() ? QVariant() : QVariant(v.idEntregador)},
             {"nome_entregador", v.idEntregador.isEmpty() ? QVariant() : QVariant(QStringLiteral("Moto ") + v.idEntregador)},
             {"logradouro_cliente", v.logradouro}, {"bairro_cliente", v.bairro}, {"numero_cliente", v.numero},
             {"data_hora_criado", BaseDtoTime::toColumn(v.criada)},
             {"data_hora_finalizada", v.finalizada.isValid() ? BaseDtoTime::toColumn(v.finalizada) : QVariant()}});
    }

    void filtrar(DeliveriesFinalizadosController::Filtros f) { ScreenTest::await(controller.filtrar(std::move(f))); }

    // Covers 2 March from 00:00 to 23:59 with no customer or driver chosen.
    static DeliveriesFinalizadosController::Filtros hoje() {
        return {dia(3, 2), dia(3, 2, 23, 59), std::nullopt, std::nullopt};
    }

    // "code name (address) driver: fee/total" per row.
    QStringList linhas() const {
        QStringList textos;
        // An absent fee or address prints as "-", so a missing fee cannot be mistaken for a fee of
        // 0.
        for (const DeliveriesFinalizadosDto& d : controller.linhas())
            textos << QStringLiteral("%1 %2 (%3) %4: %5/%6")
                          .arg(d.codigoVendaDisplay(), d.nomeCliente, d.temEndereco() ? d.enderecoCompleto() : QStringLiteral("-"),
                               d.nomeEntregador())
                          .arg(d.deliveryTaxaValor ? QString::number(*d.deliveryTaxaValor) : QStringLiteral("-"))
                          .arg(d.valorTotalLiquido);
        return textos;
    }

    int codigo_ = 0;
    DeliveriesFinalizadosController controller{std::make_shared<DeliveriesFinalizadosRepository>(),
                                               {&app, nullptr, consulta.executor()}};
};

// Live finished delivery orders created in the period, oldest finishing first: an order
// created yesterday and finished today is not today's, a counter sale, an open order and a
// deleted one never show; a missing name reads as empty and fails nothing.
TEST_F(DeliveriesFinalizadosControllerTest, TheFinishedLiveDeliveriesCreatedInThePeriodListByFinishingTime) {
    // Created an hour before "cedo" and inserted first, but finished nine hours later, so only
    // sorting by finishing time puts it second.
    venda("tarde", {.criada = dia(3, 2, 9), .finalizada = dia(3, 2, 20), .taxa = 5, .idEntregador = "e1",
                    .logradouro = "Rua A"});
    venda("cedo", {.criada = dia(3, 2, 10), .finalizada = dia(3, 2, 11), .cliente = QVariant(), .total = 7.5, .dispositivo = 12});
    // Created at 23:00 the day before and finished at 01:00 inside the period: it would be listed
    // if the period were compared with the finishing time.
    venda("ontem", {.criada = dia(3, 1, 23), .finalizada = dia(3, 2, 1)});
    // Differs from a listed delivery in its type alone, as "aberta" does in lacking a finishing
    // time and "apagada" in its deletion.
    venda("balcao", {.criada = dia(3, 2, 9), .finalizada = dia(3, 2, 9), .tipo = 1});
    venda("aberta", {.criada = dia(3, 2, 9)});
    venda("apagada", {.criada = dia(3, 2, 9), .finalizada = dia(3, 2, 9)});
    apagar("venda", "apagada");
    filtrar(hoje());
    // The NULL name leaves two spaces before "(-)". "tarde" has a street but no number or
    // district, so its address keeps the bare commas.
    EXPECT_EQ(linhas(), (QStringList{"012.2  (-) : -/7.5", "001.1 Carla (Rua A,,) Moto e1: 5/10"}));
    EXPECT_EQ(controller.qtdTotalEntregas(), 2);
    EXPECT_EQ(controller.totalEntregas(), 17.5);
    // Only an end: yesterday's order comes in too.
    filtrar({QDateTime(), dia(3, 2, 23, 59), std::nullopt, std::nullopt});
    // "ontem" is the third row; the counter sale, the open order and the deleted one stay out even
    // without a start date.
    EXPECT_EQ(controller.qtdTotalEntregas(), 3);
}

// "outro" matches only the customer and "outra" only the driver, so ignoring either filter would
// list a second row.
TEST_F(DeliveriesFinalizadosControllerTest, ACustomerAndADriverChosenTogetherBothApply) {
    venda("dele", {.criada = dia(3, 2, 9), .finalizada = dia(3, 2, 10), .idCliente = "c1", .idEntregador = "e1"});
    venda("outro", {.criada = dia(3, 2, 9), .finalizada = dia(3, 2, 11), .idCliente = "c1", .idEntregador = "e2"});
    venda("outra", {.criada = dia(3, 2, 9), .finalizada = dia(3, 2, 12), .idCliente = "c2", .idEntregador = "e1"});
    DeliveriesFinalizadosController::Filtros f = hoje();
    f.cliente = ClienteDto{};
    // The search uses only the id in base; the name set below feeds the PDF's filter lines.
    f.cliente->base = BaseDtoFields{QStringLiteral("c1"), {}, {}, {}};
    f.cliente->nome = QStringLiteral("Carla");
    f.entregador = EntregadorConfigDto{};
    f.entregador->base = BaseDtoFields{QStringLiteral("e1"), {}, {}, {}};
    f.entregador->nome = QStringLiteral("Moto e1");
    filtrar(f);
    EXPECT_EQ(linhas(), QStringList{"001.1 Carla (-) Moto e1: -/10"});
    QStringList filtros;
    for (const ReportFilter& r : controller.filtrosPdf()) filtros << r.label + r.value;
    EXPECT_EQ(filtros, (QStringList{"Período: 02/03/2026 00:00 até 02/03/2026 23:59", "Cliente: Carla", "Entregador: Moto e1"}));
}

// A failed read keeps the rows listed before and clears the flag; the failure reaches the caller.
TEST_F(DeliveriesFinalizadosControllerTest, AFailedReadKeepsTheRowsAndClearsTheLoadingFlag) {
    venda("v", {.criada = dia(3, 2, 9), .finalizada = dia(3, 2, 10)});
    filtrar(hoje());
    ASSERT_EQ(controller.qtdTotalEntregas(), 1);
    // Holds the next read back, so the loading flag can be observed while the search is pending.
    consulta.reter = true;
    // The task starts running at the call, up to its first suspension, so loading() is already
    // true before anything awaits it.
    QCoro::Task<> filtragem = controller.filtrar(hoje());
    ASSERT_TRUE(controller.loading());
    // Releases the held read as a failure, which the await below rethrows.
    consulta.soltar(true);
    EXPECT_THROW(ScreenTest::await(std::move(filtragem)), AppException);
    EXPECT_FALSE(controller.loading());
    // Still true because of the first search, whose single row also remains listed.
    EXPECT_TRUE(controller.filtrado());
    EXPECT_EQ(controller.qtdTotalEntregas(), 1);
}

}  // namespace deliveries_finalizados_controller_test
