#include "app/modules/estoque/submodules/gerencia_custo/stores/gerencia_custo_store.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <cmath>

#include "app/modules/estoque/submodules/gerencia_custo/factories/gerencia_custo_factory.h"
#include "app/modules/produto/factories/produto_store_factory.h"
#include "pkg_utils/extensions/double_extension.h"
#include "testing/app_exception_message.h"

namespace gerencia_custo_store_test {

std::unique_ptr<ProdutoStore> produto(double custo, double outros, double margem, double venda, const char* id = "p1") {
    auto p = ProdutoStoreFactory::novo();
    p->base().id = QString::fromLatin1(id);
    p->setDescricao(QString::fromLatin1(id));
    p->setPrecoCusto(custo);
    p->setOutrosCustos(outros);
    p->setMargem(margem);
    p->setPrecoVenda(venda);
    return p;
}

// Cost 80 with 25 % other costs: a total cost of 100.
std::unique_ptr<GerenciaCustoStore> registroDeCem() {
    return std::make_unique<GerenciaCustoStore>(produto(70, 25, 20, 105), 80, 120, 20);
}

TEST(GerenciaCustoStoreTest, SalePriceAndMarginFollowEachOtherOnTheTotalCost) {
    struct Case {
        const char* name;
        double precoCusto;
        bool porMargem;
        double valor;
        double margemEsperada, vendaEsperada;
    };
    const Case cases[] = {
        {"margin 30 gives 130", 80, true, 30, 30, 130},
        {"price 150 gives margin 50", 80, false, 150, 50, 150},
        {"price 0 gives margin -100", 80, false, 0, -100, 0},
        {"margin 0 gives the total cost", 80, true, 0, 0, 100},
        {"no cost: margin 0 whatever the price", 0, false, 150, 0, 150},
        {"negative cost: margin 0", -5, false, 150, 0, 150},
        {"no cost: any margin prices at 0", 0, true, 40, 40, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GerenciaCustoStore r(produto(70, 25, 20, 105), c.precoCusto, 120, 20);
        if (c.porMargem)
            r.setMargem(c.valor);
        else
            r.setPrecoVenda(c.valor);
        EXPECT_DOUBLE_EQ(r.margem(), c.margemEsperada);
        EXPECT_DOUBLE_EQ(r.precoVenda(), c.vendaEsperada);
        EXPECT_DOUBLE_EQ(r.precoCusto(), c.precoCusto) << "the entry's cost never moves";
        EXPECT_DOUBLE_EQ(r.produto().precoVenda(), 105) << "the stored product is never edited";
        EXPECT_DOUBLE_EQ(r.produto().margem(), 20);
    }
}

// Every comparison is exact; each row at one cent's or one millionth's distance.
TEST(GerenciaCustoStoreTest, DifferencesAgainstTheStoredProductAreExactToTheLastDigit) {
    struct Case {
        const char* name;
        double guardado, registro;
        bool aumentou, diminuiu;
    };
    const Case cases[] = {
        {"equal", 10.00, 10.00, false, false},
        {"one cent more", 10.00, 10.01, true, false},
        {"one cent less", 10.00, 9.99, false, true},
        {"from nothing to one cent", 0, 0.01, true, false},
        {"one cent down to nothing", 0.01, 0, false, true},
        {"a millionth below the stored", 10.000001, 10.0, false, true},
        {"0.1 + 0.2 against 0.3", 0.3, 0.1 + 0.2, true, false},
        {"NaN stored", std::nan(""), 10, false, false},
        {"NaN in the record", 10, std::nan(""), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GerenciaCustoStore custo(produto(c.guardado, 0, 10, 50), c.registro, 50, 10);
        EXPECT_EQ(custo.aumentouPrecoCusto(), c.aumentou);
        EXPECT_EQ(custo.diminuiuPrecoCusto(), c.diminuiu);
        EXPECT_EQ(custo.temAlteracaoPrecoCusto(), c.aumentou || c.diminuiu);
        EXPECT_FALSE(custo.temAlteracaoPrecoVenda());
        EXPECT_FALSE(custo.temAlteracaoMargem());

        const GerenciaCustoStore venda(produto(1, 0, 10, c.guardado), 1, c.registro, 10);
        EXPECT_EQ(venda.aumentouPrecoVenda(), c.aumentou);
        EXPECT_EQ(venda.diminuiuPrecoVenda(), c.diminuiu);
        EXPECT_EQ(venda.temAlteracaoPrecoVenda(), c.aumentou || c.diminuiu);
        EXPECT_FALSE(venda.temAlteracaoPrecoCusto());

        const GerenciaCustoStore margem(produto(1, 0, c.guardado, 2), 1, 2, c.registro);
        EXPECT_EQ(margem.aumentouMargem(), c.aumentou);
        EXPECT_EQ(margem.diminuiuMargem(), c.diminuiu);
        EXPECT_EQ(margem.temAlteracaoMargem(), c.aumentou || c.diminuiu);
    }
}

TEST(GerenciaCustoStoreTest, AnInputsTextMovesTheOtherInputOnceNotified) {
    auto r = registroDeCem();
    EXPECT_EQ(r->precoVendaTexto(), QStringLiteral("120,00"));
    EXPECT_EQ(r->margemTexto(), QStringLiteral("20,00"));
    QSignalSpy avisos(r.get(), &GerenciaCustoStore::changed);

    r->setPrecoVendaTexto(QStringLiteral("1.234,50"));
    EXPECT_EQ(avisos.count(), 1);
    EXPECT_DOUBLE_EQ(r->precoVenda(), 1234.5);
    EXPECT_EQ(r->margemTexto(), QStringLiteral("1.134,50"));

    r->setMargemTexto(QStringLiteral("12,5"));
    EXPECT_EQ(avisos.count(), 2);
    EXPECT_EQ(r->margemTexto(), QStringLiteral("12,5")) << "the typed text stays as typed";
    EXPECT_DOUBLE_EQ(r->precoVenda(), 112.5);
    EXPECT_EQ(r->precoVendaTexto(), QStringLiteral("112,50"));

    r->setPrecoVendaTexto(QString());
    EXPECT_EQ(r->precoVendaTexto(), QStringLiteral("0,00"));
    EXPECT_DOUBLE_EQ(r->precoVenda(), 0);
    EXPECT_DOUBLE_EQ(r->margem(), -100);
    EXPECT_EQ(r->margemTexto(), QStringLiteral("-\u00a0100,00"));

    r->setMargemTexto(QString());
    EXPECT_EQ(r->margemTexto(), QStringLiteral("0,00"));
    EXPECT_DOUBLE_EQ(r->precoVenda(), 100);

    const int antes = avisos.count();
    EXPECT_ANY_THROW(r->setPrecoVendaTexto(QStringLiteral("12,3,4")));
    EXPECT_EQ(avisos.count(), antes) << "a text that is no number changes nothing";
    EXPECT_DOUBLE_EQ(r->precoVenda(), 100);
}

// The narrow list's keypad sets the values themselves; the wide table shows the texts, and a
// window widened afterwards showed the price and margin from before the keypad.
TEST(GerenciaCustoStoreTest, AValueSetByTheKeypadIsWhatBothInputsShow) {
    struct Case {
        const char* name;
        bool porMargem;
        double valor;
        const char* vendaTexto;
        const char* margemTexto;
    };
    const Case cases[] = {
        {"price 150", false, 150, "150,00", "50,00"},
        {"price 0", false, 0, "0,00", "-\u00a0100,00"},
        {"margin 30", true, 30, "130,00", "30,00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = registroDeCem();
        QSignalSpy avisos(r.get(), &GerenciaCustoStore::changed);
        if (c.porMargem)
            r->setMargem(c.valor);
        else
            r->setPrecoVenda(c.valor);
        EXPECT_EQ(avisos.count(), 1);
        EXPECT_EQ(r->precoVendaTexto(), QString::fromUtf8(c.vendaTexto));
        EXPECT_EQ(r->margemTexto(), QString::fromUtf8(c.margemTexto));
    }
}

TEST(GerenciaCustoStoreTest, ACloneIsARecordOfItsOwnAndTheRecordAnswersItsDto) {
    auto r = registroDeCem();
    r->setPrecoVendaTexto(QStringLiteral("150,00"));
    const std::unique_ptr<GerenciaCustoStore> copia = r->clone();
    EXPECT_NE(&copia->produto(), &r->produto());
    EXPECT_DOUBLE_EQ(copia->precoVenda(), 150);
    EXPECT_DOUBLE_EQ(copia->margem(), 50);
    EXPECT_EQ(copia->margemTexto(), QStringLiteral("50,00"));
    copia->setMargem(10);
    EXPECT_DOUBLE_EQ(r->precoVenda(), 150) << "editing the copy leaves the record";

    const GerenciaCustoDto dto = r->toDto();
    EXPECT_EQ(dto.produto.base->id, QStringLiteral("p1"));
    EXPECT_DOUBLE_EQ(dto.produto.precoVenda, 105) << "the product as stored";
    EXPECT_DOUBLE_EQ(dto.precoCusto, 80);
    EXPECT_DOUBLE_EQ(dto.precoVenda, 150);
    EXPECT_DOUBLE_EQ(dto.margem, 50);
}

TEST(GerenciaCustoFactoryTest, ALinePricedByMarginFollowsItsCostAndOneWithoutKeepsItsPrice) {
    struct Case {
        const char* name;
        double margemGuardada, vendaGuardada, custoEntrada;
        double margem, venda;
    };
    const Case cases[] = {
        {"by margin", 30, 999, 80, 30, 130},
        {"without margin", 0, 150, 80, 50, 150},
        {"by margin, free goods", 30, 999, 0, 30, 0},
        {"without margin, free goods", 0, 150, 0, 0, 150},
        {"one cent by margin", 100, 999, 0.008, 100, 0.02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto guardado = produto(50, 25, c.margemGuardada, c.vendaGuardada);
        const auto r = GerenciaCustoFactory::daLinha(*guardado, c.custoEntrada);
        EXPECT_DOUBLE_EQ(r->precoCusto(), c.custoEntrada);
        EXPECT_DOUBLE_EQ(r->margem(), c.margem);
        EXPECT_DOUBLE_EQ(r->precoVenda(), c.venda);
        EXPECT_DOUBLE_EQ(r->produto().precoCusto(), 50) << "the product stays as stored";
        EXPECT_EQ(r->precoVendaTexto(), DoubleExtension::moneyWithoutSymbol(c.venda));
    }
    const auto semNumero = produto(50, 0, std::nan(""), 150);
    EXPECT_TRUE(std::isnan(GerenciaCustoFactory::daLinha(*semNumero, 80)->precoVenda())) << "NaN is no zero margin";
}

TEST(GerenciaCustoFactoryTest, AProductOnSeveralLinesTakesItsHighestCostAndListsTheOthers) {
    const auto arroz = produto(10, 0, 50, 15, "arroz");
    const auto feijao = produto(8, 0, 25, 10, "feijao");
    using L = GerenciaCustoFactory::Linha;
    struct Case {
        const char* name;
        QList<L> linhas;
        QList<double> custos;  // of the records, in order
        QList<double> iguais;  // of the further lines, in order
    };
    const Case cases[] = {
        {"10 then 12", {{"a", arroz.get(), 10}, {"b", arroz.get(), 12}}, {12}, {10}},
        {"a third at the used cost is not listed",
         {{"a", arroz.get(), 10}, {"b", arroz.get(), 12}, {"c", arroz.get(), 12}}, {12}, {10}},
        {"12 first, then 10 and 11", {{"a", arroz.get(), 12}, {"b", arroz.get(), 10}, {"c", arroz.get(), 11}}, {12}, {10, 11}},
        {"equal costs: none listed", {{"a", arroz.get(), 10}, {"b", arroz.get(), 10}}, {10}, {}},
        {"products in the order of their first line",
         {{"a", feijao.get(), 8}, {"b", arroz.get(), 9}, {"c", feijao.get(), 7}}, {8, 9}, {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GerenciaCustoFactory::Registros r = GerenciaCustoFactory::montar(c.linhas);
        QList<double> custos, iguais;
        for (const auto& g : r.gerenciaCustos) custos << g->precoCusto();
        for (const auto& g : r.itensIguais) iguais << g->precoCusto();
        EXPECT_EQ(custos, c.custos);
        EXPECT_EQ(iguais, c.iguais);
    }
    const auto r = GerenciaCustoFactory::montar({{"a", feijao.get(), 8}, {"b", arroz.get(), 9}, {"c", feijao.get(), 7}});
    EXPECT_EQ(r.gerenciaCustos[0]->produto().base().id, QStringLiteral("feijao"));
    EXPECT_DOUBLE_EQ(r.gerenciaCustos[0]->precoVenda(), 10) << "25 % on the cost of 8";
    EXPECT_DOUBLE_EQ(r.itensIguais[0]->precoVenda(), 8.75) << "a further line priced at its own cost";
}

TEST(GerenciaCustoFactoryTest, ALineWithoutItsProductGivesNoRecords) {
    const auto arroz = produto(10, 0, 50, 15, "arroz");
    EXPECT_EQ(appExceptionMessage([&] { GerenciaCustoFactory::montar({{"a", arroz.get(), 10}, {"b", nullptr, 5}}); }),
              QStringLiteral("Todos os produtos da entrada devem estar vinculados."));
}

}  // namespace gerencia_custo_store_test
