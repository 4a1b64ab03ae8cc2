#include "app/modules/relatorios/submodules/taxas_servico/controllers/taxas_por_atendimento_controller.h"

#include <gtest/gtest.h>

#include "app/modules/relatorios/submodules/taxas_servico/testdata/taxas_servico_fixture.h"
#include "app/modules/relatorios/testdata/relatorio_database_test.h"
#include "testing/flow_testing.h"

namespace taxas_por_atendimento_controller_test {

using relatorio_database_test::dia;
namespace fx = taxas_servico_fixture;

class TaxasPorAtendimentoControllerTest : public relatorio_database_test::RelatorioDatabaseTest {
protected:
    void filtrar(TaxasPorAtendimentoController::Filtros f) { ScreenTest::await(controller.filtrar(std::move(f))); }

    static TaxasPorAtendimentoController::Filtros dia2() { return {dia(3, 2), dia(3, 2, 23, 59), std::nullopt}; }

    // "fee: total (sale, service)" per row.
    QStringList linhas() const {
        QStringList textos;
        for (const TaxasPorAtendimentoDto& l : controller.linhas())
            textos << QStringLiteral("%1: %2 (%3, %4)")
                          .arg(l.vendaTaxaServico.nome)
                          .arg(l.vendaTaxaServico.valorTotal)
                          .arg(l.numeroVenda, l.identificadorAtendimento());
        return textos;
    }

    TaxasPorAtendimentoController controller{std::make_shared<TaxasPorAtendimentoRepositoryLocal>(),
                                             {&app, nullptr, consulta.executor()}};
};

// Only live fees chosen on live, finished, not cancelled sales served at a table or on a tab,
// each once with the sale's newest live service; by finishing time, both ends of the period in.
TEST_F(TaxasPorAtendimentoControllerTest, OnlyLiveChosenFeesOfFinishedServedSalesCountOnceEach) {
    const fx::Taxa dez{.idTaxa = "t10", .nome = "10%", .total = 5};
    fx::venda(*db(), "mesa", {.finalizada = dia(3, 2, 23, 59), .codigo = 245});
    fx::atendimento(*db(), "a-mesa", "mesa", {.criado = dia(3, 2, 12), .mesa = "m12", .identificador = "12"});
    fx::taxa(*db(), "t-mesa", "mesa", dez);
    // Moved from tab 3 to tab 7: the newest live service names it; a deleted newer one does not.
    fx::venda(*db(), "movida", {.finalizada = dia(3, 2), .codigo = 2});
    fx::atendimento(*db(), "a-antigo", "movida", {.criado = dia(3, 2, 9), .comanda = "c3", .identificador = "3"});
    fx::atendimento(*db(), "a-novo", "movida", {.criado = dia(3, 2, 10), .comanda = "c7", .identificador = "7"});
    fx::atendimento(*db(), "a-apagado", "movida", {.criado = dia(3, 2, 11), .comanda = "c9", .identificador = "9", .apagado = true});
    fx::taxa(*db(), "t-movida", "movida", {.idTaxa = "t10", .nome = "10%", .total = 3.5});
    fx::taxa(*db(), "t-removida", "movida", {.idTaxa = "t10", .nome = "10%", .total = 100, .apagada = true});
    fx::taxa(*db(), "t-nao-escolhida", "movida", {.idTaxa = "fixa", .nome = "Couvert", .total = 100, .tipo = 2, .selecionada = false});
    // A service that names neither a table nor a tab shows its identifier alone.
    fx::venda(*db(), "avulsa", {.finalizada = dia(3, 2, 13), .codigo = 3});
    fx::atendimento(*db(), "a-avulsa", "avulsa", {.criado = dia(3, 2, 13), .identificador = "Balcão"});
    fx::taxa(*db(), "t-avulsa", "avulsa", {.idTaxa = "fixa", .nome = "Couvert", .total = 8, .tipo = 2, .valor = 8});
    // Never listed: a counter sale, an open, a cancelled, a deleted sale and one of yesterday.
    fx::venda(*db(), "balcao", {.finalizada = dia(3, 2, 10), .codigo = 4});
    fx::taxa(*db(), "t-balcao", "balcao", dez);
    int codigo = 10;
    for (const auto& [id, venda] : {std::pair{QStringLiteral("aberta"), fx::Venda{}},
                                    std::pair{QStringLiteral("cancelada"), fx::Venda{.finalizada = dia(3, 2, 10), .cancelada = true}},
                                    std::pair{QStringLiteral("apagada"), fx::Venda{.finalizada = dia(3, 2, 10), .apagada = true}},
                                    std::pair{QStringLiteral("ontem"), fx::Venda{.finalizada = dia(3, 1, 23, 59)}}}) {
        fx::Venda v = venda;
        v.codigo = ++codigo;
        fx::venda(*db(), id, v);
        fx::atendimento(*db(), QStringLiteral("a-") + id, id, {.criado = dia(3, 1), .mesa = "m12", .identificador = "12"});
        fx::taxa(*db(), QStringLiteral("t-") + id, id, dez);
    }
    filtrar(dia2());
    EXPECT_EQ(linhas(), (QStringList{"10%: 3.5 (001.2, Comanda: 7)", "Couvert: 8 (001.3, Balcão)", "10%: 5 (001.245, Mesa: 12)"}));
    EXPECT_EQ(controller.valorTotal(), 16.5);
    // One fee chosen: only its lines.
    TaxasPorAtendimentoController::Filtros f = dia2();
    f.taxaServico = TaxaServicoDto{};
    f.taxaServico->base = BaseDtoFields{QStringLiteral("fixa"), {}, {}, {}};
    f.taxaServico->nome = QStringLiteral("Couvert");
    filtrar(f);
    EXPECT_EQ(linhas(), QStringList{"Couvert: 8 (001.3, Balcão)"});
    QStringList filtros;
    for (const ReportFilter& r : controller.filtrosPdf()) filtros << r.label + r.value;
    EXPECT_EQ(filtros, (QStringList{"Período: 02/03/2026 00:00 até 02/03/2026 23:59", "Taxa: Couvert"}));
}

// A sale stored before the cancel flag existed has none: it is not cancelled, as the sale's
// reader takes it, so its fee counts.
TEST_F(TaxasPorAtendimentoControllerTest, ASaleWithoutTheCancelFlagIsNotCancelled) {
    fx::venda(*db(), "antiga", {.finalizada = dia(3, 2, 10), .codigo = 5});
    db()->execute("UPDATE venda SET cancelada_pelo_usuario = NULL WHERE id_venda = 'antiga'");
    fx::atendimento(*db(), "a-antiga", "antiga", {.criado = dia(3, 2, 9), .mesa = "m12", .identificador = "12"});
    fx::taxa(*db(), "t-antiga", "antiga", {.idTaxa = "t10", .nome = "10%", .total = 5});
    filtrar(dia2());
    EXPECT_EQ(linhas(), QStringList{"10%: 5 (001.5, Mesa: 12)"});
}

// Two fees of one name but different ids are two groups, in the order of their first lines.
TEST_F(TaxasPorAtendimentoControllerTest, ThePdfGroupsTheLinesByFeeIdInTheOrderOfTheirFirstLines) {
    for (int i = 1; i <= 3; ++i) {
        const QString id = QStringLiteral("v%1").arg(i);
        fx::venda(*db(), id, {.finalizada = dia(3, 2, 9 + i), .codigo = i});
        fx::atendimento(*db(), QStringLiteral("a") + id, id, {.criado = dia(3, 2, 9), .mesa = "m1", .identificador = "1"});
        fx::taxa(*db(), QStringLiteral("t") + id, id, {.idTaxa = i == 2 ? "outra" : "t10", .nome = "Serviço", .total = double(i)});
    }
    filtrar(dia2());
    const QList<PdfReportTableGroup> grupos = TaxasPorAtendimentoController::gruposPorTaxa(controller.linhas());
    ASSERT_EQ(grupos.size(), 2);
    EXPECT_EQ(grupos[0].header.first().label, QStringLiteral("Serviço"));
    EXPECT_EQ(grupos[0].items.size(), 2);
    EXPECT_EQ(grupos[1].items.size(), 1);
    EXPECT_EQ(grupos[1].items.first().at(3), QStringLiteral("001.2"));
}

}  // namespace taxas_por_atendimento_controller_test
