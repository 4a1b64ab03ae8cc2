/*
 * Runs the controller's discount checks, setters and line cancelling against a real permissions
 * table and an in-memory sale. The fixture wires an operator, a limit and a controller; each test
 * then builds a sale, which also becomes the controller's current one, and asks or applies through
 * the controller. Because the limit is read again on each check, a test can change the permissions
 * row or the operator halfway and see the effect on the next call.
 */
#include <gtest/gtest.h>

#include "app/app_controller.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/permissoes_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/permissoes_service.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/venda/submodules/pagamento_item/exceptions/pagamento_item_exception.h"
#include "app/modules/produto/testdata/produto_database_test.h"
#include "testing/venda_de_teste.h"

namespace pdv_controller_desconto_test {

// The discount rules on a real permissions row: a cashier limited to 10 % unless a case says
// otherwise, and a sale of the given lines.
class PdvControllerDescontoTest : public ProdutoDatabaseTest {
protected:
    void SetUp() override {
        // The base set-up goes first, since the permissions row below needs the database.
        ProdutoDatabaseTest::SetUp();
        app.setPermissoesService(std::make_shared<PermissoesService>(std::make_shared<PermissoesRepositoryLocal>()));
        limite(true, 10);
        OperadorDto caixa;
        caixa.nome = QStringLiteral("Bia");
        // A cashier is not an administrator, so the limit really applies; with no operator set,
        // the checks would pass at once.
        caixa.funcao = EnumFuncaoOperador::caixa;
        app.setOperador(caixa);
        PdvController::Servicos s;
        s.appController = &app;
        controller = std::make_unique<PdvController>(s);
    }
    void TearDown() override {
        // The controller goes before the database is torn down.
        controller.reset();
        ProdutoDatabaseTest::TearDown();
    }

    void limite(bool validar, double maximo) {
        // The old row is deleted first, so exactly one row holds the limit however often a test
        // calls this.
        db()->execute("DELETE FROM permissoes_operadores");
        db()->execute("INSERT INTO permissoes_operadores (id_permissoes_operadores, validar_desconto, valor_maximo_desconto) "
                      "VALUES ('p', ?, ?)",
                      {validar ? 1 : 0, maximo});
    }

    // A sale of lines of these unit prices (quantity 1 each).
    std::shared_ptr<VendaStore> venda(const QList<double>& precos) {
        // Lines are numbered from 1, giving ids i1, i2 and so on; the distinct ids matter because
        // the line check finds its line by id. The returned sale is the same object the controller
        // holds, so changes made by a test are seen by the checks.
        auto v = std::make_shared<VendaStore>();
        VendaItemStores itens;
        int n = 0;
        for (double preco : precos) {
            const QString numero = QString::number(++n);
            itens << linhaDeVenda("i" + numero, "p" + numero, "Item " + numero, 1, preco);
        }
        v->setItens(itens);
        controller->setVenda(v);
        return v;
    }

    // The line's discount dialog's answer of `percentual` on `item`.
    static DescontoDto percentualNaLinha(const VendaItemStore& item, double percentual) {
        // The line's gross total is the base from which the amount in reais follows: 10 % on a
        // line of 100 is 10 reais.
        DescontoDto d(item.valorTotalBruto(), 0, 0);
        d.setDescontoPercentual(percentual);
        return d;
    }

    // Declared before the controller, which holds a pointer to it, so that it is destroyed after
    // it.
    AppController app;
    std::unique_ptr<PdvController> controller;
};

TEST_F(PdvControllerDescontoTest, ALineDiscountCountsTheSalesOtherDiscountsAgainstTheOperatorsLimit) {
    struct Caso {
        const char* nome;
        double descontoVenda;
        double percentual;
        bool permitido;
    };
    // On a single line of 100 the limit is 10 reais. The first two cases sit on either side of it;
    // in the last two, the 5 % on the sale leaves too little room for 6 % on the line but enough
    // for 5 %.
    const Caso casos[] = {
        {"at the limit", 0, 10, true},
        {"a hundredth above it", 0, 10.01, false},
        {"with 5 % on the sale, 6 % on the line goes over", 5, 6, false},
        {"with 5 % on the sale, 5 % on the line stays within", 5, 5, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh sale for each case, so no discount carries over from the one before.
        auto v = venda({100});
        v->setDescontoPercentual(c.descontoVenda);
        const auto& item = *v->itens().first();
        EXPECT_EQ(controller->verificaDescontoItem(item, percentualNaLinha(item, c.percentual)), c.permitido);
        EXPECT_EQ(item.descontoPercentual(), 0) << "the check never changes the sale";
    }
}

TEST_F(PdvControllerDescontoTest, LoweringAnAdministratorOrNoLimitAlwaysPass) {
    auto v = venda({100});
    auto& item = *v->itens().first();
    // Set on the line directly, past the check, to start from a discount of 30 % that the 10 %
    // limit would have refused.
    item.setDescontoPercentual(30);
    EXPECT_TRUE(controller->verificaDescontoItem(item, percentualNaLinha(item, 20))) << "lowered, even above the limit";
    EXPECT_TRUE(controller->verificaDescontoItem(item, percentualNaLinha(item, 30))) << "kept";
    EXPECT_FALSE(controller->verificaDescontoItem(item, percentualNaLinha(item, 31)));
    // The stored maximum stays at 10; only the validation flag is switched off, which shows that
    // the flag alone lifts the limit.
    limite(false, 10);
    EXPECT_TRUE(controller->verificaDescontoItem(item, percentualNaLinha(item, 90))) << "the guard off means 100 %";
    // The limit is switched on again, so the next pass can only come from the missing operator.
    limite(true, 10);
    app.setOperador(std::nullopt);
    EXPECT_TRUE(controller->verificaDescontoItem(item, percentualNaLinha(item, 90))) << "nobody logged in";
}

TEST_F(PdvControllerDescontoTest, ASaleDiscountCountsTheLineDiscountsAlreadyGiven) {
    // Items of 100,00 in all, 8,00 of which are line discounts: 2,00 more passes, 2,01 does not.
    auto v = venda({50, 50});
    // 16 % of 50 is 8 reais, leaving 2 of the 10 that the limit allows on 100.
    v->itens().first()->setDescontoPercentual(16);
    ASSERT_DOUBLE_EQ(v->preco.valorTotalDescontoReaisItens(), 8);
    for (const auto& [reais, permitido] : {std::pair{2.0, true}, std::pair{2.01, false}}) {
        // The base is the net total of the lines, 92 here. The check adds the 8 already given: 8 +
        // 2 = 10 passes, 8 + 2.01 = 10.01 does not.
        DescontoDto d(v->valorTotalLiquidoItens(), 0, 0);
        d.setDescontoReais(reais);
        EXPECT_EQ(controller->verificaDescontoVenda(d), permitido) << reais;
    }
}

TEST_F(PdvControllerDescontoTest, ApplyingKeepsOnlyThePercentageAndUndoesASplit) {
    auto v = venda({100});
    auto item = v->itens().first();
    item->dividirEmParcelas(3, 0);
    ASSERT_EQ(item->parcelasNaoDeletadas().size(), 3);
    DescontoDto d(100, 0, 0);
    // Given in reais on a base of 100, so the percentage handed to the line is 12.5.
    d.setDescontoReais(12.5);
    controller->setDescontoItem(d, *item);
    EXPECT_DOUBLE_EQ(item->descontoPercentual(), 12.5);
    EXPECT_DOUBLE_EQ(item->descontoReais(), 12.5);
    EXPECT_EQ(item->parcelasNaoDeletadas().size(), 1) << "back in one share";
    EXPECT_EQ(v->descontoPercentual(), 0) << "the sale-wide percentage stays";

    // The base now has the line's discount taken off: 100 - 12.5 = 87.5.
    DescontoDto global(v->valorTotalLiquidoItens(), 0, 0);
    global.setDescontoPercentual(10);
    controller->setDescontoGlobal(global);
    EXPECT_EQ(v->descontoPercentual(), 10);
    EXPECT_DOUBLE_EQ(item->descontoPercentual(), 12.5) << "a sale discount leaves the lines' own";
}

TEST_F(PdvControllerDescontoTest, ALineWithALinkedPaymentGetsNoDiscountEvenFromAnAdministrator) {
    // With no operator the limit check would pass, so the refusal can only come from the linked
    // payment.
    app.setOperador(std::nullopt);
    auto v = venda({100});
    auto item = v->itens().first();
    // Only one of the two shares is paid; a single linked payment is enough to block a discount on
    // the line.
    item->dividirEmParcelas(2, 0);
    item->parcelasNaoDeletadas().first()->setSelecionado(true);
    item->marcarParcelasSelecionadasComoPagas(QStringLiteral("pagamento-1"));
    ASSERT_TRUE(item->temPagamentoVinculado());
    try {
        controller->verificaDescontoItem(*item, percentualNaLinha(*item, 5));
        // Reached only if the check returns an answer instead of throwing.
        FAIL();
    } catch (const PagamentoItemException& e) {
        EXPECT_EQ(e.message(), "Já existem pagamentos para este produto. Remova os pagamentos para poder adicionar um desconto.");
    }
}

TEST_F(PdvControllerDescontoTest, CancellingALineKeepsItAndMarksASavedOneForItsPrint) {
    auto v = venda({10, 20});
    auto novo = v->itens()[0];
    auto salvo = v->itens()[1];
    // The valid creation date, with the id kept, is what makes this line count as saved; the other
    // line has none and so gets no print mark.
    salvo->setBase(BaseStoreFields(salvo->base().id, QDateTime(QDate(2026, 1, 2), QTime(9, 0))));
    controller->cancelarItem(*novo);
    controller->cancelarItem(*salvo);
    EXPECT_EQ(v->itens().size(), 2) << "a removed line is marked, not deleted";
    EXPECT_TRUE(novo->cancelado());
    EXPECT_FALSE(novo->marcadoParaImpressaoCancelamento());
    EXPECT_TRUE(salvo->marcadoParaImpressaoCancelamento());
    // Both lines, 10 and 20, are cancelled but still in the list, so a total of 0 shows they are
    // left out of the sum.
    EXPECT_DOUBLE_EQ(v->valorTotal(), 0) << "the totals leave cancelled lines out";
}

}  // namespace pdv_controller_desconto_test
