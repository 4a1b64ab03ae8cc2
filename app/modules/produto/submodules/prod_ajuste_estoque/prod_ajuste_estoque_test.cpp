/*
 * Saves stock adjustments through the service and reads the product's stock back with plain SQL,
 * so the effect of the table's triggers is what gets checked. A new adjustment moves the stock by
 * its quantity, an edited one by the difference, and a reversal by the opposite amount. The steps
 * of the first test share one product and build on each other, so changing or moving one shifts
 * the expected values after it.
 */
#include <gtest/gtest.h>

#include "app/modules/produto/submodules/prod_ajuste_estoque/factories/produto_ajuste_estoque_factory.h"
#include "app/modules/produto/submodules/prod_ajuste_estoque/services/prod_ajuste_estoque_service.h"
#include "app/modules/produto/testdata/produto_database_test.h"

namespace prod_ajuste_estoque_test {

// The product starts with a NULL stock, not 0, so the first adjustment also exercises the COALESCE
// in the insert trigger.
class ProdAjusteEstoqueTest : public ProdutoDatabaseTest {
protected:
    void SetUp() override {
        ProdutoDatabaseTest::SetUp();
        ProdutoDto p = novoProduto("Arroz");
        idProduto = repository.save(p);
        db()->execute("UPDATE produto SET qtd_estoque = NULL");
    }

    ProdAjusteEstoqueDto ajuste(double qtd, const QString& dispositivo = "disp-a") {
        ProdAjusteEstoqueDto a;
        a.base = BaseDtoFields();
        a.idProduto = idProduto;
        a.idDispositivo = dispositivo;
        a.qtdAjuste = qtd;
        return a;
    }

    double estoque() {
        return db()->rawQuery("SELECT qtd_estoque FROM produto WHERE id_produto = ?", {idProduto}).first()["qtd_estoque"].toDouble();
    }

    QString idProduto;
    ProdAjusteEstoqueService service{std::make_shared<ProdAjusteEstoqueRepositoryLocal>()};
};

TEST_F(ProdAjusteEstoqueTest, StockIsTheRunningSumOfTheAdjustments) {
    struct Step {
        const char* name;
        std::function<void(ProdAjusteEstoqueDto&)> acao;
        double estoque;
    };
    // The first step replaces this with the saved record, so the later edit, delete and reversal
    // refer to the row already stored.
    ProdAjusteEstoqueDto primeiro = ajuste(5);
    const Step steps[] = {
        {"insert on a null stock", [&](ProdAjusteEstoqueDto&) { primeiro = service.saveOrUpdate(primeiro); }, 5},
        {"second adjustment", [&](ProdAjusteEstoqueDto&) { service.saveOrUpdate(ajuste(-2)); }, 3},
        {"quantity 5 becomes 3", [&](ProdAjusteEstoqueDto&) {
             // The stock moves by 3 - 5 = -2, from 3 to 1; saving the same quantity again moves it
             // by 0.
             primeiro.qtdAjuste = 3;
             service.saveOrUpdate(primeiro);
         }, 1},
        {"same quantity again", [&](ProdAjusteEstoqueDto&) { service.saveOrUpdate(primeiro); }, 1},
        {"soft delete", [&](ProdAjusteEstoqueDto&) { service.deleteRecord(primeiro); }, 1},
        {"reversal of the deleted one", [&](ProdAjusteEstoqueDto&) {
             // The soft delete left the stock at 1, so it is this new row of -3 that takes it to
             // -2.
             service.saveOrUpdate(ProdutoAjusteEstoqueFactory::criarDesajuste(primeiro));
         }, -2},
        {"inserted already deleted still moves", [&](ProdAjusteEstoqueDto&) {
             ProdAjusteEstoqueDto apagado = ajuste(0.5);
             apagado.base->dataHoraDeletado = BaseDtoTime::now();
             service.saveOrUpdate(apagado);
         }, -1.5},
        {"active centralised base moves too", [&](ProdAjusteEstoqueDto&) {
             setBaseCentralizada(true);
             service.saveOrUpdate(ajuste(10));
         }, 8.5},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.acao(primeiro);
        EXPECT_DOUBLE_EQ(estoque(), step.estoque);
    }
    // Five inserts: 5, -2, the reversal, 0.5 and 10. Edits add no row, and the soft-deleted one is
    // still counted.
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_ajuste_estoque"), 5);
}

TEST_F(ProdAjusteEstoqueTest, ReversalKeepsTheDeviceAndEntryOfTheAdjustment) {
    ProdAjusteEstoqueDto original = ajuste(2.5, "dispositivo-A");
    original.idEntrada = "entrada-1";
    // Filled in so that the null check at the end shows the creation time is not copied.
    original.base->dataHoraCriado = BaseDtoTime::now();
    // The current device differs from the original's, which shows that the reversal does not take
    // the current one.
    central.setIdDispositivo("dispositivo-B");
    const ProdAjusteEstoqueDto desajuste = ProdutoAjusteEstoqueFactory::criarDesajuste(original);
    EXPECT_DOUBLE_EQ(desajuste.qtdAjuste, -2.5);
    EXPECT_EQ(desajuste.idDispositivo, "dispositivo-A");
    EXPECT_EQ(desajuste.idEntrada, "entrada-1");
    EXPECT_EQ(desajuste.idProduto, idProduto);
    EXPECT_EQ(desajuste.base->id.size(), 36);
    EXPECT_NE(desajuste.base->id, original.base->id);
    EXPECT_TRUE(desajuste.base->dataHoraCriado.isNull());
}

TEST_F(ProdAjusteEstoqueTest, AnEntrysAdjustmentsAreReversedAndStayInPlace) {
    db()->execute("PRAGMA foreign_keys = OFF");
    ProdAjusteEstoqueRepositoryLocal repositorio;
    for (double qtd : {1.0, 2.0, 4.0}) {
        ProdAjusteEstoqueDto a = ajuste(qtd);
        a.idEntrada = "entrada-9";
        service.saveOrUpdate(a);
    }
    EXPECT_DOUBLE_EQ(estoque(), 7);
    ReadOptions<ProdAjusteEstoqueDto> daEntrada;
    daEntrada.where = "id_entrada = ?";
    daEntrada.whereArgs = {"entrada-9"};
    db()->transaction([&](Transaction& txn) {
        // The list is read once, before the first insert, so the reversals, which carry the same
        // entry, are not reversed in turn. Three originals and three reversals make the 6 rows
        // expected below.
        for (const ProdAjusteEstoqueDto& a : repositorio.getAll(daEntrada))
            service.saveOrUpdateInTransaction(ProdutoAjusteEstoqueFactory::criarDesajuste(a), txn);
    });
    EXPECT_DOUBLE_EQ(estoque(), 0);
    EXPECT_EQ(repositorio.getAll(daEntrada).size(), 6);
    const ProdAjusteEstoqueDto lido = repositorio.getAll(daEntrada).first();
    EXPECT_EQ(lido.idDispositivo, "disp-a");
}

TEST_F(ProdAjusteEstoqueTest, AdjustmentWithoutAKnownProductIsRefused) {
    ProdAjusteEstoqueDto orfao = ajuste(1);
    orfao.idProduto = "nao-existe";
    try {
        service.saveOrUpdate(orfao);
        // Reached only when the save did not throw; id_produto must refer to an existing product.
        ADD_FAILURE();
    } catch (const AppException& e) {
        EXPECT_FALSE(e.message().isEmpty());
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM prod_ajuste_estoque"), 0);
}

}  // namespace prod_ajuste_estoque_test
