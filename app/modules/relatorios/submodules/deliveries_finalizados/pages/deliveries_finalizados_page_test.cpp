/*
 * Drives the page against a test database at three window sizes. SetUp stores one delivery of
 * today, opens the page and waits for the filter panel, so both tests start before any read. One
 * follows a successful query through to the rows and the total card; the other passes a failing
 * query to the fixture's helper.
 */
#include "app/modules/relatorios/submodules/deliveries_finalizados/pages/deliveries_finalizados_page.h"

#include <gtest/gtest.h>

#include "app/modules/relatorios/testdata/relatorio_database_test.h"
#include "pkg_utils/extensions/date_time_extension.h"

namespace deliveries_finalizados_page_test {

using relatorio_database_test::dia;

class DeliveriesFinalizadosPageTest : public relatorio_database_test::RelatorioTelaTest {
protected:
    void SetUp() override {
        // The base is set up first, since the inserts below go through its db().
        RelatorioTelaTest::SetUp();
        // The page starts with today as its period, so the order has to be created today to be
        // found without touching the filters.
        const QDateTime hoje(QDate::currentDate(), QTime(9, 0));
        cadastro(QStringLiteral("entregador"), QStringLiteral("ze"), QStringLiteral("Zé"));
        VendaBancoFixture::inserir(*db(), QStringLiteral("venda"),
                                   {{"id_venda", "d1"}, {"codigo_venda", 120}, {"codigo_dispositivo", 7}, {"tipo_venda", 2},
                                    {"nome_cliente", QStringLiteral("Carla")}, {"logradouro_cliente", QStringLiteral("Rua A")},
                                    {"valor_total_liquido", 30}, {"delivery_taxa_valor", 5}, {"id_entregador", "ze"},
                                    {"nome_entregador", QStringLiteral("Zé")}, {"data_hora_criado", BaseDtoTime::toColumn(hoje)},
                                    {"data_hora_finalizada", BaseDtoTime::toColumn(hoje.addSecs(600))}});
        abrir(new DeliveriesFinalizadosPage(controller), QStringLiteral("/relatorios/deliverys_finalizados"));
        ASSERT_TRUE(ScreenTest::waitFor([] { return visivel(QStringLiteral("FiltrosWidget")); }));
    }

    // The controller is built by hand instead of through the injector: nullptr takes the place
    // where the module passes IConfigComprovantesService, and the query executor comes from the
    // fixture.
    std::shared_ptr<DeliveriesFinalizadosController> controller = std::make_shared<DeliveriesFinalizadosController>(
        std::make_shared<DeliveriesFinalizadosRepository>(),
        DeliveriesFinalizadosController::Servicos{&app, nullptr, consulta.executor()});
};

// The panel opens by itself (a drawer on a narrow screen) and nothing is read until "Filtrar";
// then today's order shows with its fee, customer, address and driver, and the card its count.
TEST_P(DeliveriesFinalizadosPageTest, NothingIsReadUntilFiltrarThenTodaysOrdersShow) {
    EXPECT_FALSE(controller->filtrado());
    EXPECT_TRUE(pedeFiltragem());
    filtrar();
    ASSERT_TRUE(ScreenTest::waitFor([this] { return controller->filtrado() && !controller->loading(); }));
    // Created at 09:00 and finished 600 seconds later gives 09:10: the row shows the finishing
    // time, not the creation time.
    const QString hora = DateTimeExtension::formatted(QDateTime(QDate::currentDate(), QTime(9, 10)));
    // Device 7 and sale 120 give "007.120". The total stays 30 with the fee of 5 only listed
    // beside it, and the two bare commas stand for the neighbourhood and number the sale lacks.
    EXPECT_EQ(linhas(QStringLiteral("Lista DeliveriesFinalizados")),
              QStringList{QStringLiteral("Nº: 007.120  | R$ 30,00 | %1 | Taxa R$ 5,00 | Carla | Rua A,, | Zé").arg(hora)});
    EXPECT_EQ(texto(QStringLiteral("QtdTotalEntregas")), QStringLiteral("1"));
    EXPECT_EQ(texto(QStringLiteral("TotalEntregas")), QStringLiteral("R$ 30,00"));
    EXPECT_TRUE(visivel(QStringLiteral("ExportarButtonWidget")));
    EXPECT_FALSE(pedeFiltragem());
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(nome("deliveries_finalizados"));
}

// A failed read is shown in the error dialog, leaves no waiting overlay and keeps the rows.
TEST_P(DeliveriesFinalizadosPageTest, AFailedReadShowsTheErrorDialogAndKeepsTheRows) {
    filtrarComFalha([this] { return controller->filtrado() && !controller->loading(); }, QStringLiteral("Lista DeliveriesFinalizados"));
}

// Both tests run once per size; the last one is upright, 768 wide by 1366 high.
INSTANTIATE_TEST_SUITE_P(Tamanhos, DeliveriesFinalizadosPageTest,
                         ::testing::Values(ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)));

}  // namespace deliveries_finalizados_page_test
