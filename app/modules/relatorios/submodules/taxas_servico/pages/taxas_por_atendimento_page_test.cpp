/*
 * Drives the report's page against a database holding one fee, from the untouched screen through a
 * filled list to an empty one. SetUp writes the rows before opening the page, and the test then
 * filters twice, deleting the fee in between. The same steps run at three window sizes.
 */
#include "app/modules/relatorios/submodules/taxas_servico/pages/taxas_por_atendimento_page.h"

#include <gtest/gtest.h>

#include "app/modules/relatorios/submodules/taxas_servico/testdata/taxas_servico_fixture.h"
#include "app/modules/relatorios/testdata/relatorio_database_test.h"

namespace taxas_por_atendimento_page_test {

namespace fx = taxas_servico_fixture;

class TaxasPorAtendimentoPageTest : public relatorio_database_test::RelatorioTelaTest {
protected:
    void SetUp() override {
        RelatorioTelaTest::SetUp();
        // The period filter starts at today, so the sale has to finish today: served at 09:00,
        // finished at 10:00.
        const QDateTime hoje(QDate::currentDate(), QTime(9, 0));
        fx::venda(*db(), "v1", {.finalizada = hoje.addSecs(3600), .codigo = 245});
        fx::atendimento(*db(), "a1", "v1", {.criado = hoje, .mesa = "m12", .identificador = "12"});
        // The fee's row is created at 09:01, a minute after the service, so the 09:00 expected in
        // the list can come only from the service row.
        fx::taxa(*db(), "t1", "v1", {.idTaxa = "dez", .nome = "Serviço 10%", .total = 12.5, .criada = hoje.addSecs(60)});
        abrir(new TaxasPorAtendimentoPage(controller), QStringLiteral("/relatorios/taxas_servico"));
        ASSERT_TRUE(ScreenTest::waitFor([] { return visivel(QStringLiteral("FiltrosWidget")); }));
    }

    // A member initialiser runs before SetUp(), so the controller exists by the time the page is
    // opened with it.
    std::shared_ptr<TaxasPorAtendimentoController> controller = std::make_shared<TaxasPorAtendimentoController>(
        std::make_shared<TaxasPorAtendimentoRepositoryLocal>(), TaxasPorAtendimentoController::Servicos{&app, nullptr, consulta.executor()});
};

// The panel opens by itself and nothing is read until "Filtrar"; then today's fee shows, dated
// by its table's service, with the count, the total and the export. An empty result says so and
// hides the export.
TEST_P(TaxasPorAtendimentoPageTest, NothingIsReadUntilFiltrarThenTheFeesShow) {
    EXPECT_FALSE(controller->filtrado());
    EXPECT_TRUE(pedeFiltragem());
    EXPECT_FALSE(visivel(QStringLiteral("ExportarButtonWidget")));
    filtrar();
    // Both conditions are needed: loading() is also false before the first filter, and filtrado()
    // tells that one was applied.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return controller->filtrado() && !controller->loading(); }));
    const QString hora = QDateTime(QDate::currentDate(), QTime(9, 0)).toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    // The 10,00% comes from the fixture's default type 1 and value 10; the total of 12,50 is
    // stored on its own and not worked out from that rate.
    EXPECT_EQ(linhas(QStringLiteral("Lista TaxasPorAtendimento")),
              QStringList{QStringLiteral("Serviço 10% | R$ 12,50 | %1 | 10,00% | Venda Nº: 001.245 (Mesa: 12)").arg(hora)});
    EXPECT_EQ(texto(QStringLiteral("QtdTaxas")), QStringLiteral("1"));
    EXPECT_EQ(texto(QStringLiteral("ValorTotalTaxas")), QStringLiteral("R$ 12,50"));
    EXPECT_TRUE(visivel(QStringLiteral("ExportarButtonWidget")));
    ASSERT_TRUE(ScreenTest::settle());
    ScreenTest::saveScreenshot(nome("taxas_servico"));
    // Filling the deletion time leaves the row in the table, but the query takes only fees where
    // that column is null.
    db()->execute("UPDATE venda_taxa_servico SET data_hora_deletado = data_hora_criado");
    filtrar();
    // The first result had one row, so waiting for an empty list keeps the checks below from
    // running on the old result.
    ASSERT_TRUE(ScreenTest::waitFor([this] { return !controller->loading() && controller->linhas().isEmpty(); }));
    EXPECT_TRUE(vazioDiz(QStringLiteral("Nenhum registro encontrado.")));
    EXPECT_FALSE(visivel(QStringLiteral("ExportarButtonWidget")));
}

INSTANTIATE_TEST_SUITE_P(Tamanhos, TaxasPorAtendimentoPageTest,
                         ::testing::Values(ScreenTest::kLandscape, QSize(1024, 768), QSize(768, 1366)));

}  // namespace taxas_por_atendimento_page_test
