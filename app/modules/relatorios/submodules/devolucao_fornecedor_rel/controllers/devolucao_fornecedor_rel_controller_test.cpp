/*
 * Tests the controller with the real service and local repository over a test database, so the
 * filters are checked down to the stored rows. The fixture functions insert suppliers and returns,
 * filtrar() waits for the query to end, and linhas() flattens the rows into text for comparison.
 * One test covers which returns and lines count, the other a refused period.
 */
#include "app/modules/relatorios/submodules/devolucao_fornecedor_rel/controllers/devolucao_fornecedor_rel_controller.h"

#include <gtest/gtest.h>

#include "app/modules/estoque/submodules/devolucao_fornecedor/repositories/devolucao_fornecedor_repository_local.h"
#include "app/modules/estoque/submodules/devolucao_fornecedor/services/devolucao_fornecedor_service.h"
#include "app/modules/relatorios/submodules/devolucao_fornecedor_rel/testdata/devolucao_fornecedor_fixture.h"
#include "app/modules/relatorios/testdata/relatorio_database_test.h"
#include "testing/app_exception_message.h"
#include "testing/flow_testing.h"

namespace devolucao_fornecedor_rel_controller_test {

using relatorio_database_test::dia;
namespace fx = devolucao_fornecedor_fixture;

class DevolucaoFornecedorRelControllerTest : public relatorio_database_test::RelatorioDatabaseTest {
protected:
    void SetUp() override {
        RelatorioDatabaseTest::SetUp();
        // The two suppliers let a test tell a query for one supplier from a query for all.
        fx::fornecedor(*db(), "sul", "Distribuidora Sul");
        fx::fornecedor(*db(), "norte", "Norte Alimentos");
    }

    // Waiting here lets the tests read the rows on the next line, and a failure of the query
    // surfaces in this call.
    void filtrar(DevolucaoFornecedorRelController::Filtros f) { ScreenTest::await(controller.filtrar(std::move(f))); }

    // "supplier: total, items | NF-e | reimbursement" per row.
    QStringList linhas() const {
        // arg() writes a double with six significant digits, so 3 × 0.1 + 2 × 1.25 shows as 2.8
        // without its binary remainder.
        QStringList textos;
        for (const DevolucaoFornecedorSimpleDto& d : controller.linhas())
            textos << QStringLiteral("%1: %2, %3 | %4 | %5")
                          .arg(d.nomeFornecedor)
                          .arg(d.valorTotal)
                          .arg(d.quantidadeItensDisplay(), d.notaFiscalDisplay(), d.notaFiscalRessarcimentoDisplay());
        return textos;
    }

    // The nullptr takes the place where the module passes IConfigComprovantesService; the app and
    // the query executor belong to the fixture.
    DevolucaoFornecedorRelController controller{
        std::make_shared<DevolucaoFornecedorService>(
            DevolucaoFornecedorService::Dependencias{.repository = std::make_shared<DevolucaoFornecedorRepositoryLocal>()}),
        {&app, nullptr, consulta.executor()}};
};

// Each live return of the period, newest first, is worth the quantity times the price of its
// live lines; the report's total is the sum of the rows'. A deleted return, a deleted line and
// a return outside the period count nowhere.
TEST_F(DevolucaoFornecedorRelControllerTest, TheTotalIsTheSumOfTheLiveReturnsLiveLines) {
    // Worth 0.3 + 2.5 = 2.8: the third line, 100 × 1, is marked as deleted and adds neither value
    // nor an item.
    fx::devolucao(*db(), "d1", {.criada = dia(3, 2, 9), .fornecedor = "sul", .nfe = std::pair{12, 1}},
                  {{3, 0.1}, {2, 1.25}, {100, 1, true}});
    fx::devolucao(*db(), "d2", {.criada = dia(3, 2, 10), .fornecedor = "norte", .nfe = std::pair{13, 1}, .ressarcimento = std::pair{14, 2}},
                  {{1, 10}});
    // A return without lines is still listed, with total 0 and "0 item", and counts towards the
    // quantity.
    fx::devolucao(*db(), "vazia", {.criada = dia(3, 2, 11), .fornecedor = "sul"}, {});
    fx::devolucao(*db(), "apagada", {.criada = dia(3, 2, 11), .fornecedor = "sul", .apagada = true}, {{1, 99}});
    // One minute before the period starts, to pin down its lower edge.
    fx::devolucao(*db(), "ontem", {.criada = dia(3, 1, 23, 59), .fornecedor = "sul"}, {{1, 50}});
    filtrar({dia(3, 2), dia(3, 2, 23, 59), std::nullopt});
    // Newest first means 11:00, 10:00, 09:00. The item text counts lines, not quantities: lines of
    // 3 and 2 units are "2 itens".
    EXPECT_EQ(linhas(), (QStringList{"Distribuidora Sul: 0, 0 item | Sem NF-e | ",
                                     "Norte Alimentos: 10, 1 item | NF-e Núm/Série 13/1 | NF-e Núm/Série Ressarcimento 14/2",
                                     "Distribuidora Sul: 2.8, 2 itens | NF-e Núm/Série 12/1 | "}));
    EXPECT_EQ(controller.qtdDevolucoes(), 3);
    // Exact comparison of doubles holds here because the total is a whole number of cents divided
    // once: 1280 / 100 is the same double as the literal 12.8.
    EXPECT_EQ(controller.valorTotalDevolucoes(), 12.8);
    // One supplier: only its returns; no period: every live one.
    FornecedorDto norte;
    // Only the id is filled in, as it is the one supplier field the filter reads.
    norte.base = BaseDtoFields{QStringLiteral("norte"), {}, {}, {}};
    filtrar({QDateTime(), QDateTime(), norte});
    EXPECT_EQ(controller.qtdDevolucoes(), 1);
    filtrar({});
    // Without a period the return of the day before joins the three, and its 50 raises 12.8 to
    // 62.8; the deleted one stays out.
    EXPECT_EQ(controller.qtdDevolucoes(), 4);
    EXPECT_EQ(controller.valorTotalDevolucoes(), 62.8);
}

// A start after the end is refused before any read; the rows listed before stay.
TEST_F(DevolucaoFornecedorRelControllerTest, AStartAfterTheEndIsRefusedAndKeepsTheRows) {
    fx::devolucao(*db(), "d1", {.criada = dia(3, 2, 9), .fornecedor = "sul"}, {{1, 5}});
    // An unfiltered query first, so that there is a row the refused one could lose.
    filtrar({});
    ASSERT_EQ(controller.qtdDevolucoes(), 1);
    EXPECT_EQ(appExceptionMessage([this] { filtrar({dia(3, 3), dia(3, 2), std::nullopt}); }),
              QStringLiteral("Data inicial deve ser menor ou igual a data final."));
    // The refusal must not leave the controller marked as loading, or the page would go on showing
    // that state.
    EXPECT_FALSE(controller.loading());
    EXPECT_EQ(controller.qtdDevolucoes(), 1);
}

}  // namespace devolucao_fornecedor_rel_controller_test
