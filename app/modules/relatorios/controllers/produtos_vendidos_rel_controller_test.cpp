/*
 * Checks the shared products-sold controller through its two concrete reports, sales by product
 * and gross margin, against a real test database. Each test inserts products, then a sale, then
 * its lines, runs a filtering to its end and compares the rows as text. The expected numbers
 * therefore cover the SQL grouping and cost rules as well as the sorting and totals done in C++.
 * The last test looks at the printed filter lines and at exports refused for want of company data.
 */
#include "app/modules/relatorios/controllers/produtos_vendidos_rel_controller.h"

#include <gtest/gtest.h>

#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/relatorios/submodules/margem_bruta_sobre_vendas/controllers/margem_bruta_sobre_vendas_controller.h"
#include "app/modules/relatorios/submodules/vendas_por_produto/controllers/vendas_por_produto_controller.h"
#include "app/modules/relatorios/testdata/relatorio_database_test.h"
#include "pkg_utils/extensions/double_extension.h"
#include "testing/flow_testing.h"

namespace produtos_vendidos_rel_controller_test {

using relatorio_database_test::dia;
using Ordenacao = ProdutosVendidosRelController::Ordenacao;

class ProdutosVendidosRelControllerTest : public relatorio_database_test::RelatorioDatabaseTest {
protected:
    // Creation and finishing get the same instant, so the sale counts as finished. The product
    // rows come from the lines added with linha, which need the sale's id.
    void venda(const QString& id, const QDateTime& quando = dia(3, 2, 10)) {
        // Static, so sales get different codes without the tests having to number them.
        static int codigo = 0;
        VendaBancoFixture::inserir(*db(), QStringLiteral("venda"),
                                   {{"id_venda", id}, {"codigo_venda", ++codigo}, {"data_hora_criado", BaseDtoTime::toColumn(quando)},
                                    {"data_hora_finalizada", BaseDtoTime::toColumn(quando)}});
    }

    // Figures of one sale line: valor is the total of the whole line, while custo is per unit and
    // outrosCustos is a percentage on top of it. With qtd 2, custo 10 and outrosCustos 5 the line
    // costs 2 × 10 × 1.05 = 21.
    struct Linha {
        double qtd = 1;
        double valor = 0;
        double custo = 0;
        double outrosCustos = 0;
    };

    // The generated line id lets a test insert the same line twice and still have two rows.
    void linha(const QString& idVenda, const QString& produto, const Linha& l) {
        static int n = 0;
        VendaBancoFixture::inserir(*db(), QStringLiteral("venda_item"),
                                   {{"id_venda_item", QStringLiteral("l-%1").arg(++n)}, {"id_venda", idVenda}, {"id_produto", produto},
                                    {"qtd", l.qtd}, {"valor_total_operacao", l.valor}, {"preco_custo_unitario", l.custo},
                                    {"outros_custos_unitario", l.outrosCustos}, {"unidade", "UND"}, {"cancelado", 0}});
    }

    // Takes either concrete controller and returns once the coroutine has finished, so the rows
    // can be compared right after the call. The default filters sort by description, ascending,
    // with the cost recorded at the sale.
    template <typename C>
    void filtrar(C& c, ProdutosVendidosRelController::Filtros f = {}) {
        ScreenTest::await(c.filtrar(std::move(f)));
    }

    // "description: quantity, value, cost" per row.
    static QStringList linhas(const ProdutosVendidosRelController& c) {
        QStringList textos;
        for (const VendaPorProdutoDto& l : c.vendasPorProdutoItems())
            textos << QStringLiteral("%1: %2, %3, %4").arg(l.descricao).arg(l.qtdVendida).arg(l.valorTotalOperacao).arg(l.custoTotal);
        return textos;
    }

    ProdutosVendidosRelController::Servicos servicos() {
        // The settings service is null, which the report accepts by leaving the logo out; the
        // company data comes from app.
        return {std::make_shared<VendaRepositoryLocal>(), &app, nullptr, consulta.executor()};
    }
};

// Two lines of 10,00 of one sale, alike in every column, both count; the description sort
// ignores accents and puts capitals first; the other sorts go by value and by quantity.
TEST_F(ProdutosVendidosRelControllerTest, EveryLineCountsAndTheRowsSortByDescriptionValueOrQuantity) {
    produto("agua", "agua", {.estoque = 5});
    produto("Agua", "Água", {.estoque = 5});
    produto("pao", "Pão", {.estoque = 5});
    venda("v1");
    linha("v1", "pao", {.qtd = 1, .valor = 10});
    linha("v1", "pao", {.qtd = 1, .valor = 10});
    linha("v1", "agua", {.qtd = 5, .valor = 15});
    linha("v1", "Agua", {.qtd = 3, .valor = 30});
    VendasPorProdutoController c{servicos()};
    EXPECT_EQ(c.qtdTotalVendas(), 0);
    filtrar(c);
    // With accents removed the keys are "Agua", "Pao" and "agua", and in byte order A (0x41) comes
    // before P (0x50) and a (0x61). The two equal lines of Pão merge into one row of 2 units and
    // 20.
    EXPECT_EQ(linhas(c), (QStringList{"Água: 3, 30, 0", "Pão: 2, 20, 0", "agua: 5, 15, 0"}));
    // 3 + 2 + 5 units, and below 30 + 20 + 15 in value.
    EXPECT_EQ(c.qtdTotalVendas(), 10);
    EXPECT_EQ(c.valorTotalVendas(), 65);
    struct Caso {
        Ordenacao ordenacao;
        bool ascendente;
        QStringList descricoes;
    };
    // Each sort has distinct keys (values 15, 20, 30; quantities 5, 3, 2), because the order of
    // equal keys is not promised and could not be tested.
    const Caso casos[] = {{Ordenacao::descricao, false, {"agua", "Pão", "Água"}},
                          {Ordenacao::valor, true, {"agua", "Pão", "Água"}},
                          {Ordenacao::quantidade, false, {"agua", "Água", "Pão"}}};
    for (const Caso& caso : casos) {
        filtrar(c, {.ordenacao = caso.ordenacao, .ascendente = caso.ascendente});
        QStringList descricoes;
        for (const VendaPorProdutoDto& l : c.vendasPorProdutoItems()) descricoes << l.descricao;
        // The sort's number is printed on failure, as the cases share this one check.
        EXPECT_EQ(descricoes, caso.descricoes) << int(caso.ordenacao);
    }
}

// Two of an item with cost 10,00 and other costs of 5 % sold for 30,00: "Vendido" costs 21,00
// (margin 9,00); with the product's cost now 12,00, "Atual" costs 25,20 (margin 4,80) and
// "Vendido" still 21,00. A line costing more than it sold for has a negative margin, first in
// the ascending margin sort.
TEST_F(ProdutosVendidosRelControllerTest, TheGrossMarginTakesTheCostRecordedOnTheLinesOrTheProductsCostToday) {
    produto("bolo", "Bolo", {.estoque = 1, .custo = 10});
    // Costs 8 both on the product and on its line, so its margin of 5 - 8 = -3 is the same under
    // either cost rule.
    produto("prejuizo", "Prejuízo", {.estoque = 1, .custo = 8});
    db()->execute("UPDATE produto SET outros_custos = 5 WHERE id_produto = 'bolo'");
    venda("v1");
    linha("v1", "bolo", {.qtd = 2, .valor = 30, .custo = 10, .outrosCustos = 5});
    linha("v1", "prejuizo", {.qtd = 1, .valor = 5, .custo = 8});
    // The cost changes after the sale is recorded; only this makes the two cost rules give
    // different results.
    db()->execute("UPDATE produto SET preco_custo = 12 WHERE id_produto = 'bolo'");
    MargemBrutaSobreVendasController c{servicos()};
    const auto margens = [&c] {
        QStringList textos;
        for (const VendaPorProdutoDto& l : c.vendasPorProdutoItems())
            textos << QStringLiteral("%1: %2 %3").arg(l.descricao, DoubleExtension::moneyWithoutSymbol(l.custoTotal),
                                                      DoubleExtension::moneyWithoutSymbol(MargemBrutaSobreVendasController::margemBruta(l)));
        return textos;
    };
    filtrar(c, {.custoDaVenda = true, .ordenacao = Ordenacao::margemBruta});
    EXPECT_EQ(margens(), (QStringList{"Prejuízo: 8,00 -\u00a03,00", "Bolo: 21,00 9,00"}));
    // 9 - 3, the loss reducing the total.
    EXPECT_EQ(c.margemBrutaTotal(), 6);
    filtrar(c, {.custoDaVenda = false, .ordenacao = Ordenacao::margemBruta, .ascendente = false});
    // Now 2 × 12 × 1.05 = 25.20, leaving 4.80. Descending puts the loss last.
    EXPECT_EQ(margens(), (QStringList{"Bolo: 25,20 4,80", "Prejuízo: 8,00 -\u00a03,00"}));
    // 4.8 - 3 is not exact in binary, so the comparison allows a tiny difference.
    EXPECT_NEAR(c.margemBrutaTotal(), 1.8, 1e-9);
}

// Costs carry fractions of a cent: two margins of 0,875 total 1,75, as the exported column sums
// them, not the 1,76 of the rows rounded one by one.
TEST_F(ProdutosVendidosRelControllerTest, TheGrossMarginTotalSumsTheMarginsBeforeRounding) {
    produto("a", "A", {.estoque = 1});
    produto("b", "B", {.estoque = 1});
    venda("v1");
    linha("v1", "a", {.qtd = 1, .valor = 1, .custo = 0.125});
    linha("v1", "b", {.qtd = 1, .valor = 1, .custo = 0.125});
    MargemBrutaSobreVendasController c{servicos()};
    filtrar(c);
    // Exact equality works here because 0.125, 0.875 and 1.75 are all exact in binary.
    EXPECT_EQ(c.margemBrutaTotal(), 1.75);
}

// Gross margin prints the operator's line, sales by product does not; a device without a name
// prints an empty one.
TEST_F(ProdutosVendidosRelControllerTest, TheFilterLinesAreThoseOfTheListedFiltering) {
    ProdutosVendidosRelController::Filtros f;
    // Only the start is set, so the period line reads "a partir de"; dia takes the month first,
    // and 3, 2 prints as 02/03.
    f.dataHoraInicial = dia(3, 2);
    f.descricaoGrupo = QStringLiteral("Bebidas");
    f.operador = OperadorDto();
    f.operador->nome = QStringLiteral("Ana");
    f.dispositivo = DispositivoClienteDto(QStringLiteral("d1"));
    const auto filtrosDe = [](const Report<VendaPorProdutoDto>& r) {
        QStringList linhas;
        for (const ReportFilter& l : r.filters) linhas << l.label + l.value;
        return linhas;
    };
    VendasPorProdutoController vendas{servicos()};
    // Passed as a copy, so the second controller below filters by the very same values.
    filtrar(vendas, f);
    EXPECT_EQ(filtrosDe(vendas.relatorio()), (QStringList{"Período: a partir de 02/03/2026 00:00", "Grupo: Bebidas", "Dispositivo: "}));
    MargemBrutaSobreVendasController margem{servicos()};
    filtrar(margem, f);
    EXPECT_EQ(filtrosDe(margem.relatorio()),
              (QStringList{"Período: a partir de 02/03/2026 00:00", "Grupo: Bebidas", "Usuário: Ana", "Dispositivo: "}));
    // No trade name: the margin's export fails before anything is written.
    DadosEmpresaDto semNome;
    // Company data is present but has no name, unlike the nullopt case further down, where there
    // is no company at all.
    semNome.cpfCnpj = QStringLiteral("12345678000195");
    app.setDadosEmpresa(semNome);
    EXPECT_THROW(margem.relatorio(), AppException);
    app.setDadosEmpresa(std::nullopt);
    EXPECT_THROW(vendas.relatorio(), AppException);
}

}  // namespace produtos_vendidos_rel_controller_test
