/*
 * Runs the commissions controller against the real repository and a database that each test fills
 * through the fixture's helpers. A test writes operators first, then sales, then their items, runs
 * filtrar() to its end and compares the listed rows as short strings. The cases pin down which
 * items and sales count, how the recorded percentage is averaged, how rows are sorted and how a
 * chosen fee narrows the sales. Amounts are small so that each expected figure can be worked out
 * by hand.
 */
#include "app/modules/relatorios/submodules/comissoes/controllers/comissoes_rel_controller.h"

#include <gtest/gtest.h>

#include "app/modules/relatorios/testdata/relatorio_database_test.h"
#include "testing/flow_testing.h"
#include "testing/pdf_command_line_tools.h"

namespace comissoes_rel_controller_test {

using relatorio_database_test::dia;

// The controller gets no company settings service, so these tests stay with the rows, the totals
// and the filter list and build no report.
class ComissoesRelControllerTest : public relatorio_database_test::RelatorioDatabaseTest {
protected:
    // The id doubles as the login. `percentual` is the operator's current rate, which only the
    // "Atual" kind reads; "Vendido" takes the rate stored on each item.
    void operador(const QString& id, const QString& nome, double percentual = 0) {
        db()->execute("INSERT INTO operador (id_operador, nome, login, senha, funcao, comissao_percentual) "
                      "VALUES (?, ?, ?, 'x', 0, ?)",
                      {id, nome, id, percentual});
    }

    // A sale of `idOperador` finished on `finalizada` (none: still open).
    void venda(const QString& id, const QString& idOperador, const QDateTime& finalizada) {
        // Static, so the number keeps rising from one test to the next and no two sales share a
        // code.
        static int codigo = 0;
        // An open sale still needs a creation time, so it falls back to a fixed day; the report
        // filters by the finishing time alone.
        VendaBancoFixture::inserir(*db(), QStringLiteral("venda"),
                                   {{"id_venda", id}, {"codigo_venda", ++codigo}, {"id_operador", idOperador},
                                    {"data_hora_criado", BaseDtoTime::toColumn(finalizada.isValid() ? finalizada : dia(3, 1))},
                                    {"data_hora_finalizada", BaseDtoTime::toColumn(finalizada)}});
    }

    // Defaults describe a live item worth nothing at rate zero, so a test names only the fields it
    // is about. `taxa` is part of `valor`: the report counts 905 with a fee of 5 as 900.
    struct Item {
        double valor = 0;
        double percentual = 0;
        double taxa = 0;
        // None: the sale's operator.
        QString atendente{};
        // A cancelled row still passes the query's inner join and is dropped by its WHERE; a
        // deleted one is already left out of the join.
        bool cancelado = false;
        bool apagado = false;
    };

    // An empty attendant is written as null because the query's COALESCE passes over null alone;
    // an empty text would be taken for an operator's id and the item would lose its row.
    void item(const QString& idVenda, const Item& i) {
        static int n = 0;
        VendaBancoFixture::inserir(
            *db(), QStringLiteral("venda_item"),
            {{"id_venda_item", QStringLiteral("item-%1").arg(++n)}, {"id_venda", idVenda}, {"valor_total_operacao", i.valor},
             {"comissao_percentual", i.percentual}, {"taxa_servico_reais_operacao", i.taxa}, {"cancelado", i.cancelado ? 1 : 0},
             {"id_operador", i.atendente.isEmpty() ? QVariant() : QVariant(i.atendente)},
             {"data_hora_deletado", i.apagado ? BaseDtoTime::toColumn(dia(3, 1)) : QVariant()}});
    }

    // Waits for the coroutine to finish, so the rows can be compared on the very next line.
    void filtrar(ComissoesRelController::Filtros f = {}) { ScreenTest::await(controller.filtrar(std::move(f))); }

    // "name: value, sales, percentage" per row.
    QStringList linhas() const {
        // Reads the controller's rows in their listed order, so a comparison checks the sorting as
        // well as the figures.
        QStringList textos;
        for (const ComissaoRelDto& c : controller.comissoes())
            textos << QStringLiteral("%1: %2, %3, %4").arg(c.operador.nome).arg(c.valorTotalAtendimentos).arg(c.qtdAtendimentos)
                          .arg(c.comissaoPercentual);
        return textos;
    }

    ComissoesRelController controller{{std::make_shared<ComissoesRelRepository>(), &app, nullptr, consulta.executor()}};
};

// With "Vendido" the percentage is the items' rates weighted by their value less their fee
// share: 10 % on 100,00 and 0 % on 900,00 make 1 % and a commission of 10,00. Cancelled and
// deleted item rows count nowhere.
TEST_F(ComissoesRelControllerTest, TheSoldPercentageIsWeightedByTheItemsValue) {
    operador("ana", "Ana", 7);
    venda("v1", "ana", dia(3, 2, 10));
    item("v1", {.valor = 100, .percentual = 10});
    // Net values are 100 and 905 - 5 = 900, so the rate is (100 * 10 + 900 * 0) / 1000 = 1. A
    // plain average of the two rates would give 5.
    item("v1", {.valor = 905, .percentual = 0, .taxa = 5});
    // If this row counted, the net value would be 2000 and the rate (1000 + 50000) / 2000 = 25.5,
    // so a slip in the filter shows at once.
    item("v1", {.valor = 1000, .percentual = 50, .cancelado = true});
    item("v1", {.valor = 1000, .percentual = 50, .apagado = true});
    filtrar();
    EXPECT_EQ(linhas(), QStringList{"Ana: 1000, 1, 1"});
    EXPECT_EQ(controller.comissoes().first().valorTotalComissao(), 10);
    // Two items of one sale count as one sale: 1000 / 1. Counting items would give 500.
    EXPECT_EQ(controller.comissoes().first().ticketMedio(), 1000);
    // "Atual": the operator's percentage now, whatever the items recorded.
    ComissoesRelController::Filtros atual;
    // The same items now yield 1000 * 7 / 100 = 70, from the rate given to operador() above.
    atual.tipo = EnumTipoComissaoRel::valorAtual;
    filtrar(atual);
    EXPECT_EQ(linhas(), QStringList{"Ana: 1000, 1, 7"});
    EXPECT_EQ(controller.tipoComissao(), EnumTipoComissaoRel::valorAtual);
    EXPECT_EQ(controller.comissaoTotal(), 70);
}

TEST_F(ComissoesRelControllerTest, OnlyFinishedLiveSalesOfLiveOperatorsCountAndEachAttendantCountsTheSale) {
    operador("ana", "Ana");
    operador("beto", "beto");
    operador("saiu", "Saiu");
    apagar("operador", "saiu");
    venda("dividida", "ana", dia(3, 2, 10));
    item("dividida", {.valor = 30});
    // This item names its own attendant, so its 20 go to beto while the other 30 fall back to ana,
    // the sale's operator.
    item("dividida", {.valor = 20, .atendente = "beto"});
    venda("aberta", "ana", QDateTime());
    item("aberta", {.valor = 500});
    venda("apagada", "ana", dia(3, 2, 11));
    item("apagada", {.valor = 500});
    apagar("venda", "apagada");
    venda("do-que-saiu", "saiu", dia(3, 2, 11));
    item("do-que-saiu", {.valor = 70});
    // A sale without items has nothing to join, so it does not raise Ana's count.
    venda("sem-itens", "ana", dia(3, 2, 12));
    // Finished one minute before the first filter's start, so it is left out there and comes back
    // once the start is open.
    venda("ontem", "beto", dia(3, 1, 23, 59));
    item("ontem", {.valor = 9});
    ComissoesRelController::Filtros f;
    f.dataHoraInicial = dia(3, 2);
    f.dataHoraFinal = dia(3, 2, 23, 59);
    filtrar(f);
    EXPECT_EQ(linhas(), (QStringList{"Ana: 30, 1, 0", "beto: 20, 1, 0"}));
    // The total adds up the rows' counts, so the one split sale counts twice, once for each
    // attendant.
    EXPECT_EQ(controller.qtdVendasTotal(), 2);
    // Only an end: the earlier sale counts too; names Z to A whatever their case.
    f.dataHoraInicial = QDateTime();
    // With the start open, beto has 20 + 9 = 29 over two sales.
    f.ascendente = false;
    filtrar(f);
    EXPECT_EQ(linhas(), (QStringList{"beto: 29, 2, 0", "Ana: 30, 1, 0"}));
    f.ordenacao = EnumOrdenacaoComissaoRel::total;
    f.ascendente = true;
    filtrar(f);
    EXPECT_EQ(linhas(), (QStringList{"beto: 29, 2, 0", "Ana: 30, 1, 0"}));
    // The averages are 29 / 2 = 14.5 for beto and 30 / 1 = 30 for Ana, so ascending order puts
    // beto first.
    f.ordenacao = EnumOrdenacaoComissaoRel::ticketMedio;
    filtrar(f);
    EXPECT_EQ(linhas(), (QStringList{"beto: 29, 2, 0", "Ana: 30, 1, 0"}));
    f.ascendente = false;
    filtrar(f);
    EXPECT_EQ(linhas(), (QStringList{"Ana: 30, 1, 0", "beto: 29, 2, 0"}));
}

TEST_F(ComissoesRelControllerTest, AChosenFeeKeepsTheSalesWhereItWasSelectedWithAllTheirItems) {
    operador("ana", "Ana");
    VendaBancoFixture::inserir(*db(), QStringLiteral("taxa_servico"), {{"id_taxa_servico", "dez"}, {"nome", "Dez por cento"}});
    venda("com", "ana", dia(3, 2, 10));
    item("com", {.valor = 40});
    // Both items count, 40 + 60 = 100, although the fee is stored once for the sale and not on its
    // items.
    item("com", {.valor = 60});
    venda("sem", "ana", dia(3, 2, 11));
    item("sem", {.valor = 7});
    // A fee line deleted from the sale is no fee of it, chosen or not when it went.
    venda("removida", "ana", dia(3, 2, 12));
    item("removida", {.valor = 5});
    VendaBancoFixture::inserir(*db(), QStringLiteral("venda_taxa_servico"),
                               {{"id_venda_taxa_servico", "t1"}, {"id_venda", "com"}, {"id_taxa_servico", "dez"},
                                {"nome", "Dez por cento"}, {"selecionada", 1}});
    // The fee is on this sale but not selected, so a match on the fee's id alone would wrongly
    // bring in its 7.
    VendaBancoFixture::inserir(*db(), QStringLiteral("venda_taxa_servico"),
                               {{"id_venda_taxa_servico", "t2"}, {"id_venda", "sem"}, {"id_taxa_servico", "dez"},
                                {"nome", "Dez por cento"}, {"selecionada", 0}});
    VendaBancoFixture::inserir(*db(), QStringLiteral("venda_taxa_servico"),
                               {{"id_venda_taxa_servico", "t3"}, {"id_venda", "removida"}, {"id_taxa_servico", "dez"},
                                {"nome", "Dez por cento"}, {"selecionada", 1},
                                {"data_hora_deletado", BaseDtoTime::toColumn(dia(3, 2, 12))}});
    ComissoesRelController::Filtros f;
    f.taxaServico = TaxaServicoDto();
    // `base` is optional and must be given a value before the id is written into it.
    f.taxaServico->base = BaseDtoFields();
    f.taxaServico->base->id = QStringLiteral("dez");
    f.taxaServico->nome = QStringLiteral("Dez por cento");
    filtrar(f);
    EXPECT_EQ(linhas(), QStringList{"Ana: 100, 1, 0"});
    // The filter list shows the fee by the name carried in the filter, and places it last here.
    EXPECT_EQ(controller.filtrosPdf().last().value, QStringLiteral("Dez por cento"));
}

}  // namespace comissoes_rel_controller_test
