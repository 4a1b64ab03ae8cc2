/*
 * Runs the controller against a test database that each test fills with its own products, awaiting
 * every filtering before looking at the rows, totals and flags. The queries go through the
 * fixture's executor, which lets the last test hold one midway, observe the loading state and then
 * make it fail. Sort order is checked through the listed descriptions, and the printed filter
 * lines through the text of a generated PDF.
 */
#include "app/modules/relatorios/submodules/estoque_rel/controllers/estoque_rel_controller.h"

#include <gtest/gtest.h>

#include "app/modules/relatorios/testdata/relatorio_database_test.h"
#include "testing/flow_testing.h"
#include "testing/pdf_command_line_tools.h"

namespace estoque_rel_controller_test {

class EstoqueRelControllerTest : public relatorio_database_test::RelatorioDatabaseTest {
protected:
    // Called without arguments it sets no bound and no group, and sorts by description ascending.
    void filtrar(EstoqueRelController::Filtros f = {}) { ScreenTest::await(controller.filtrar(std::move(f))); }

    QStringList descricoes() const {
        QStringList lidas;
        for (const ProdutoEstoqueRelDto& p : controller.produtos()) lidas << p.descricao;
        return lidas;
    }

    // The executor comes from `consulta`, so a test can hold a query and release it. The receipt
    // settings service is null, and the PDF test below still prints with it.
    EstoqueRelController controller{{std::make_shared<EstoqueRelRepositoryLocal>(), &app, nullptr, consulta.executor()}};
};

TEST_F(EstoqueRelControllerTest, TheBoundsReadAMissingStockAsZeroAndDeletedProductsNeverShow) {
    produto("positivo", "Positivo", {.estoque = 4});
    produto("zero", "Zero", {.estoque = 0});
    // An invalid QVariant stores a NULL stock, unlike the explicit 0 of the product above.
    produto("nulo", "Nulo", {.estoque = QVariant()});
    produto("negativo", "Negativo", {.estoque = -2});
    // With a stock of 1 it would fit the first two cases, so only its deletion keeps it out of
    // them.
    produto("apagado", "Apagado", {.estoque = 1});
    apagar("produto", "apagado");
    // An unset bound differs from 0: a minimum of 0 drops Negativo, while no minimum keeps it. The
    // NULL stock passes 0 to 0 and fails a maximum of -1, just as a real 0 does.
    const struct {
        std::optional<double> minimo;
        std::optional<double> maximo;
        QStringList esperadas;
    } casos[] = {
        {std::nullopt, std::nullopt, {"Negativo", "Nulo", "Positivo", "Zero"}},
        {0, std::nullopt, {"Nulo", "Positivo", "Zero"}},
        {std::nullopt, -1, {"Negativo"}},
        {0, 0, {"Nulo", "Zero"}},
    };
    // One controller serves all the cases, so each filtering must fully replace the rows of the
    // one before. The -99 only stands for an unset bound in the failure message.
    for (const auto& caso : casos) {
        EstoqueRelController::Filtros f;
        f.consulta.estoqueMinimo = caso.minimo;
        f.consulta.estoqueMaximo = caso.maximo;
        filtrar(f);
        EXPECT_EQ(descricoes(), caso.esperadas) << caso.minimo.value_or(-99) << " " << caso.maximo.value_or(-99);
    }
    EXPECT_TRUE(controller.filtrado());
    EXPECT_FALSE(controller.loading());
}

// A negative stock is worth nothing in the totals but still lowers the stock total; sorted by
// cost it counts at its negative value.
TEST_F(EstoqueRelControllerTest, ANegativeStockAddsNoCostLowersTheStockTotalAndSortsByItsNegativeValue) {
    // The sort keys are -3 * 10 = -30 for Devendo, 0 for Zerado and Sem estoque, and 2 * 2.5 = 5
    // for Cheio.
    produto("devendo", "Devendo", {.estoque = -3, .custo = 10, .venda = 15});
    produto("zerado", "Zerado", {.estoque = 0, .custo = 10});
    produto("cheio", "Cheio", {.estoque = 2, .custo = 2.5, .venda = 4});
    produto("sem-estoque", "Sem estoque", {.estoque = QVariant(), .custo = 1});
    EstoqueRelController::Filtros f;
    f.ordenacao = EstoqueRelOrdenacao::Valor;
    filtrar(f);
    // Zerado and Sem estoque tie at 0 between the two.
    EXPECT_EQ(descricoes().first(), QStringLiteral("Devendo"));
    EXPECT_EQ(descricoes().last(), QStringLiteral("Cheio"));
    EXPECT_EQ(controller.produtos().first().custoTotal(), 0);
    EXPECT_EQ(controller.produtos().first().vendaTotal(), 0);
    // Costs add up to 0 + 0 + 5 + 0 = 5, with Devendo floored at nothing; stocks add up to -3 + 0
    // + 2 + 0 = -1.
    EXPECT_EQ(controller.custoTotalProdutos(), 5);
    EXPECT_EQ(controller.qtdTotalProdutos(), -1);
    f.ascendente = false;
    filtrar(f);
    EXPECT_EQ(descricoes().first(), QStringLiteral("Cheio"));
    EXPECT_EQ(descricoes().last(), QStringLiteral("Devendo"));
    // By stock the keys are -3, 0, 0 and 2, so the same two products stand at the ends.
    f.ordenacao = EstoqueRelOrdenacao::Qtd;
    f.ascendente = true;
    filtrar(f);
    EXPECT_EQ(descricoes().first(), QStringLiteral("Devendo"));
    EXPECT_EQ(descricoes().last(), QStringLiteral("Cheio"));
}

// Accents do not count; letter case does, as plain text: capitals before small letters.
TEST_F(EstoqueRelControllerTest, TheDescriptionSortIgnoresAccentsAndPutsCapitalsFirst) {
    // Each name serves as id and description alike.
    for (const char* d : {"maçã", "Banana", "Ábacate", "abacaxi", "Caqui"}) produto(QString::fromUtf8(d), QString::fromUtf8(d), {});
    filtrar();
    EXPECT_EQ(descricoes(), (QStringList{"Ábacate", "Banana", "Caqui", "abacaxi", "maçã"}));
    EstoqueRelController::Filtros f;
    f.ascendente = false;
    filtrar(f);
    EXPECT_EQ(descricoes(), (QStringList{"maçã", "abacaxi", "Caqui", "Banana", "Ábacate"}));
    // Without the accent both keys are "Pao". Equal keys have no promised order, so only the count
    // is checked: neither row may be lost.
    QList<ProdutoEstoqueRelDto> iguais{{QStringLiteral("Pao"), {}, 1}, {QStringLiteral("Pão"), {}, 2}};
    EstoqueRelController::ordenar(iguais, EstoqueRelOrdenacao::Descricao, true);
    EXPECT_EQ(iguais.size(), 2);
}

TEST_F(EstoqueRelControllerTest, AGroupAloneFiltersByGroupAndPrintsOnlyItsLine) {
    grupo("bebidas", "Bebidas");
    subgrupo("sucos", "bebidas", "Sucos");
    produto("pao", "Pão", {.estoque = 1});
    produto("suco", "Suco", {.estoque = 2, .grupo = "bebidas", .subgrupo = "sucos"});
    // An unfiltered listing comes first, to show that it prints no filter line.
    filtrar();
    EXPECT_TRUE(controller.filtrosPdf().isEmpty());
    EstoqueRelController::Filtros f;
    // The id narrows the query and the description is what gets printed; the controller does not
    // derive one from the other.
    f.consulta.idGrupo = QStringLiteral("bebidas");
    f.descricaoGrupo = QStringLiteral("Bebidas");
    filtrar(f);
    EXPECT_EQ(descricoes(), QStringList{"Suco"});
    // Collapsing white space keeps line breaks in the extracted text from splitting the phrase
    // searched for.
    const QString pdf = pdfTexto(controller.relatorio().pdfReport().generate()).simplified();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Grupo: Bebidas"))) << pdf.toStdString();
    // Suco does belong to a subgroup, but the filter named none, so no such line may appear.
    EXPECT_FALSE(pdf.contains(QStringLiteral("Subgrupo"))) << pdf.toStdString();
}

TEST_F(EstoqueRelControllerTest, AFailedReadKeepsTheRowsAndClearsTheFlags) {
    produto("pao", "Pão", {.estoque = 1});
    // This filtering must succeed before queries are held back, as its row is the one that has to
    // survive the failure.
    filtrar();
    consulta.reter = true;
    // The task is kept instead of awaited, so that the test can look at the controller while the
    // query is held.
    QCoro::Task<> filtragem = controller.filtrar({});
    ASSERT_TRUE(ScreenTest::waitFor([this] { return consulta.retendo(); }));
    EXPECT_TRUE(controller.loading());
    // Releases the held query as a failure, which the await below receives as an AppException.
    consulta.soltar(true);
    EXPECT_THROW(ScreenTest::await(std::move(filtragem)), AppException);
    EXPECT_FALSE(controller.loading());
    EXPECT_EQ(descricoes(), QStringList{"Pão"});
}

}  // namespace estoque_rel_controller_test
