/*
 * Seeds an operator, products and stock counts in the test database, filters them through the
 * controller over the local repository, and compares the rows and totals that come out. contagem()
 * writes a count with its lines, filtrar() waits for the controller's read to end, and linhas()
 * turns the rows into short texts. A test has to insert its counts before it filters, because the
 * controller shows what its last successful read found.
 */
#include "app/modules/relatorios/submodules/estoque_balanco/controllers/estoque_balanco_controller.h"

#include <gtest/gtest.h>

#include "app/modules/estoque/submodules/balanco_estoque/repositories/balanco_estoque_repository_local.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/modules/relatorios/testdata/relatorio_database_test.h"
#include "testing/flow_testing.h"
#include "testing/pdf_command_line_tools.h"

namespace estoque_balanco_controller_test {

using relatorio_database_test::dia;

class EstoqueBalancoControllerTest : public relatorio_database_test::RelatorioDatabaseTest {
protected:
    // The base set-up runs first because the inserts below need its database. The three costs
    // differ (5, 8 and 2), so a total made with another product's cost comes out wrong.
    void SetUp() override {
        RelatorioDatabaseTest::SetUp();
        db()->execute("INSERT INTO operador (id_operador, nome, login, senha, funcao) VALUES ('o1', 'Maria', 'maria', 'x', 0)");
        produto("arroz", "Arroz", {.estoque = 0, .custo = 5});
        produto("feijao", "Feijão", {.estoque = 0, .custo = 8});
        produto("sal", "Sal", {.estoque = 0, .custo = 2});
    }

    // A count made on `criado`; its lines are (product, counted, stock before).
    void contagem(const QString& id, const QDateTime& criado, EnumStatusBalancoEstoque status,
                  const QList<std::tuple<QString, double, double>>& linhas) {
        // A finished count is stored with status 1, and every other status passed here becomes 0.
        db()->execute("INSERT INTO balanco_estoque (id_balanco_estoque, data_hora_criado, status, grupos, id_operador) "
                      "VALUES (?, ?, ?, '[]', 'o1')",
                      {id, BaseDtoTime::toColumn(criado), status == EnumStatusBalancoEstoque::finalizado ? 1 : 0});
        // Numbers the lines from 1 to keep item ids distinct, as in "nova-1" and "nova-2". A line
        // {"arroz", 8, 10} stores 8 as counted and 10 as the stock before, a difference of 8 - 10
        // = -2.
        int n = 0;
        for (const auto& [idProduto, contado, anterior] : linhas)
            db()->execute("INSERT INTO balanco_estoque_item (id_balanco_estoque_item, data_hora_criado, qtd_estoque, "
                          "estoque_anterior, id_produto, id_balanco_estoque) VALUES (?, ?, ?, ?, ?, ?)",
                          {QStringLiteral("%1-%2").arg(id).arg(++n), BaseDtoTime::toColumn(criado), contado, anterior,
                           idProduto, id});
    }

    // Waits for the whole read, and a failure of the controller's task is thrown here, which the
    // refusal test relies on.
    void filtrar(EstoqueBalancoController::Filtros f) { ScreenTest::await(controller.filtrar(std::move(f))); }

    QStringList linhas() const {
        QStringList textos;
        for (const BalancoEstoqueRelLinha& l : controller.balancosItens())
            textos << QStringLiteral("%1 %2").arg(l.produto).arg(l.diferenca);
        return textos;
    }

    // The database, app and executor belong to the base fixture, so they exist before this member
    // is built.
    EstoqueBalancoController controller{
        {std::make_shared<BalancoEstoqueRepositoryLocal>(), &app, nullptr, consulta.executor()}};
};

// Losses and surpluses of the finished counts made in the period, newest count first and in
// each the largest loss first; a line without difference is listed and counts in neither total.
TEST_F(EstoqueBalancoControllerTest, ListsTheLossesAndSurplusesOfFinishedCountsOnly) {
    contagem("antiga", dia(3, 1, 9), EnumStatusBalancoEstoque::finalizado, {{"arroz", 8, 10}, {"sal", 4, 4}});
    contagem("nova", dia(3, 2, 9), EnumStatusBalancoEstoque::finalizado, {{"arroz", 13, 10}, {"feijao", 1, 3}});
    contagem("pendente", dia(3, 2, 10), EnumStatusBalancoEstoque::pendente, {{"sal", 0, 50}});
    // Lies before the first period, so it is absent until the filter with only an end reaches it.
    contagem("fora", dia(2, 27, 9), EnumStatusBalancoEstoque::finalizado, {{"sal", 0, 9}});
    filtrar({dia(3, 1), dia(3, 2, 23, 59), std::nullopt});
    // "nova" comes first as the newer count, with its loss of 2 above its surplus of 3; then
    // "antiga" with -2 and the line without difference.
    EXPECT_EQ(linhas(), (QStringList{"Feijão -2", "Arroz 3", "Arroz -2", "Sal 0"}));
    EXPECT_EQ(controller.qtdNegativa(), -4);
    // Feijão loses 2 at 8 and Arroz 2 at 5: -16 - 10 = -26.
    EXPECT_EQ(controller.valorTotalNegativo(), -26);
    EXPECT_EQ(controller.qtdPositiva(), 3);
    EXPECT_EQ(controller.valorTotalPositivo(), 15);
    // The net of both totals: -26 + 15 = -11.
    EXPECT_EQ(controller.custoTotalDeQuebra(), -11);

    // One product: only the counts that counted it, each with its line alone.
    ProdutoRepositoryLocal produtos;
    filtrar({dia(3, 1), dia(3, 2, 23, 59), produtos.getById(QStringLiteral("arroz"))});
    EXPECT_EQ(linhas(), (QStringList{"Arroz 3", "Arroz -2"}));
    // Open ends: only a start, only an end.
    filtrar({dia(3, 2), QDateTime(), std::nullopt});
    EXPECT_EQ(linhas(), (QStringList{"Feijão -2", "Arroz 3"}));
    // With no start, the count of 27 February is reached and those of March fall after the end.
    filtrar({QDateTime(), dia(2, 28), std::nullopt});
    EXPECT_EQ(linhas(), QStringList{"Sal -9"});
}

// A line added when the count was saved again carries that save's time, and its row shows it.
TEST_F(EstoqueBalancoControllerTest, ARowIsDatedByItsLineNotByItsCount) {
    contagem("c", dia(3, 1, 9), EnumStatusBalancoEstoque::finalizado, {{"arroz", 8, 10}});
    // Inserted directly because contagem() gives each line its count's own time; this one is six
    // hours later than the count.
    db()->execute("INSERT INTO balanco_estoque_item (id_balanco_estoque_item, data_hora_criado, qtd_estoque, "
                  "estoque_anterior, id_produto, id_balanco_estoque) VALUES ('c-tarde', ?, 1, 3, 'feijao', 'c')",
                  {BaseDtoTime::toColumn(dia(3, 1, 15))});
    filtrar({dia(3, 1), dia(3, 1, 23), std::nullopt});
    QStringList datadas;
    for (const BalancoEstoqueRelLinha& l : controller.balancosItens())
        datadas << l.produto + u' ' + l.dataHora.toString(QStringLiteral("HH:mm"));
    EXPECT_EQ(datadas, (QStringList{"Feijão 15:00", "Arroz 09:00"}));
}

TEST_F(EstoqueBalancoControllerTest, AStartAfterTheEndIsRefusedAndTheRowsStay) {
    contagem("c", dia(3, 1, 9), EnumStatusBalancoEstoque::finalizado, {{"arroz", 8, 10}});
    filtrar({dia(3, 1), dia(3, 1, 23), std::nullopt});
    try {
        filtrar({dia(3, 2), dia(3, 1), std::nullopt});
        // Reached when filtrar() returns normally, so a missing refusal fails the test.
        ADD_FAILURE() << "no refusal";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Data inicial deve ser menor ou igual a data final."));
    }
    // The refused filter leaves the state of the first one: still filtered, not waiting, and with
    // its row.
    EXPECT_TRUE(controller.filtrado());
    EXPECT_FALSE(controller.isLoading());
    EXPECT_EQ(linhas(), QStringList{"Arroz -2"});
}

}  // namespace estoque_balanco_controller_test
