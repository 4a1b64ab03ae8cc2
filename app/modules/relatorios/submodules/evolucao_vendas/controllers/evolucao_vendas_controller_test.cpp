#include "app/modules/relatorios/submodules/evolucao_vendas/controllers/evolucao_vendas_controller.h"

#include <gtest/gtest.h>

#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/relatorios/testdata/relatorio_database_test.h"
#include "testing/flow_testing.h"

namespace evolucao_vendas_controller_test {

using relatorio_database_test::dia;
using Pontos = QList<std::pair<int, double>>;

TEST(EvolucaoVendasControllerLabelsTest, EachGroupingNamesItsKeys) {
    struct Caso {
        int agrupador;
        int chave;
        const char* rotulo;
    };
    const Caso casos[] = {{0, 0, "00:00"},   {0, 9, "09:00"},      {0, 23, "23:00"},      {1, 7, "7"},
                          {1, 31, "31"},     {2, 0, "Domingo"},    {2, 2, "Terça"},       {2, 6, "Sábado"},
                          {3, 1, "Janeiro"}, {3, 3, "Março"},      {3, 12, "Dezembro"},   {4, 1, ""}};
    for (const Caso& c : casos)
        EXPECT_EQ(EvolucaoVendasController::getDescricaoAgrupador(c.agrupador, c.chave), QString::fromUtf8(c.rotulo))
            << c.agrupador << " " << c.chave;
    EXPECT_EQ(EvolucaoVendasController::titulo(), (QStringList{"Hora", "Dia do mês", "Dia da semana", "Mês"}));
}

class EvolucaoVendasControllerTest : public relatorio_database_test::RelatorioDatabaseTest {
protected:
    void SetUp() override {
        RelatorioDatabaseTest::SetUp();
        produto(QStringLiteral("pao"), QStringLiteral("Pão"), {.estoque = 10});
        controller.setAoFalharDepois([this](std::exception_ptr f) { falhas << f; });
    }

    // A finished sale created at `quando` with one line per value.
    void venda(const QString& id, const QDateTime& quando, const QList<double>& linhas) {
        static int codigo = 0;
        VendaBancoFixture::inserir(*db(), QStringLiteral("venda"),
                                   {{"id_venda", id}, {"codigo_venda", ++codigo}, {"data_hora_criado", BaseDtoTime::toColumn(quando)},
                                    {"data_hora_finalizada", BaseDtoTime::toColumn(quando)}});
        for (const double valor : linhas) {
            static int n = 0;
            VendaBancoFixture::inserir(*db(), QStringLiteral("venda_item"),
                                       {{"id_venda_item", QStringLiteral("i-%1").arg(++n)}, {"id_venda", id}, {"id_produto", "pao"},
                                        {"qtd", 1}, {"valor_total_operacao", valor}, {"cancelado", 0}});
        }
    }

    Pontos pontos(int agrupador) const {
        Pontos r;
        for (const EvolucaoVendaDto& p : controller.vendas(agrupador)) r.append({p.agrupador, p.valor});
        return r;
    }

    bool carregandoAlgum() const {
        for (int g = 0; g < EvolucaoVendasController::kAgrupamentos; ++g)
            if (controller.carregando(g)) return true;
        return false;
    }

    // Filters and waits for the chain to end.
    void filtrar(EvolucaoVendasController::Filtros f) {
        ScreenTest::await(controller.filtrar(std::move(f)));
        ASSERT_TRUE(ScreenTest::waitFor([this] { return !carregandoAlgum(); }));
    }

    EvolucaoVendasController controller{{std::make_shared<VendaRepositoryLocal>(), consulta.executor()}};
    QList<std::exception_ptr> falhas;
};

// An interval of hours from 22 to 2 keeps 22:00 to 02:59, across midnight; two identical lines
// of one sale both count, and goods taken back count against their sale's hour.
TEST_F(EvolucaoVendasControllerTest, AnHourIntervalWrapsPastMidnightAndEveryLineCounts) {
    venda("antes", dia(3, 2, 21, 59), {100});
    venda("dez", dia(3, 2, 22, 0), {10, 10});
    venda("meia-noite", dia(3, 3, 0, 15), {7});
    venda("duas", dia(3, 3, 2, 59), {5});
    venda("tres", dia(3, 3, 3, 0), {100});
    VendaBancoFixture::inserir(*db(), QStringLiteral("venda_item_devolvido"),
                               {{"id_venda_item_devolvido", "dev"}, {"id_venda", "meia-noite"}, {"id_produto", "pao"},
                                {"quantidade", 1}, {"preco_venda", 3}});
    EvolucaoVendasController::Filtros f;
    f.tipoIntervalo = 0;
    f.intervaloInicial = 22;
    f.intervaloFinal = 2;
    filtrar(f);
    EXPECT_TRUE(controller.evolucaoDasVendasFiltrada());
    EXPECT_EQ(pontos(0), (Pontos{{0, 4.0}, {2, 5.0}, {22, 20.0}}));
    EXPECT_EQ(pontos(1), (Pontos{{2, 20.0}, {3, 9.0}}));
    EXPECT_EQ(pontos(2), (Pontos{{1, 20.0}, {2, 9.0}})) << "2 March 2026 is a Monday";
    EXPECT_EQ(pontos(3), (Pontos{{3, 29.0}}));
    EXPECT_EQ(controller.valorTotal(), 29);
    EXPECT_TRUE(falhas.isEmpty());
    // The period bounds the same way, both ends inclusive.
    f = {};
    f.dataHoraInicial = dia(3, 2, 22);
    f.dataHoraFinal = dia(3, 3, 2, 59);
    filtrar(f);
    EXPECT_EQ(pontos(0), (Pontos{{0, 4.0}, {2, 5.0}, {22, 20.0}}));
}

// A failed grouping keeps the points shown before for itself and the groupings after it, and
// none of their pages is left loading; the hours' failure reaches the caller, a later one the
// handler of failures after the filtering.
TEST_F(EvolucaoVendasControllerTest, AFailedGroupingStopsTheChainAndClearsTheLoadingFlagsAfterIt) {
    venda("v1", dia(3, 2, 10), {10});
    filtrar({});
    const Pontos antes = pontos(3);
    ASSERT_EQ(antes, (Pontos{{3, 10.0}}));
    venda("v2", dia(5, 4, 11), {20});

    consulta.reter = true;
    QCoro::Task<> filtragem = controller.filtrar({});
    ASSERT_TRUE(ScreenTest::waitFor([this] { return consulta.retendo(); }));
    for (int g = 0; g < EvolucaoVendasController::kAgrupamentos; ++g) EXPECT_TRUE(controller.carregando(g)) << g;
    consulta.soltar(false);
    ScreenTest::await(std::move(filtragem));
    EXPECT_EQ(pontos(0), (Pontos{{10, 10.0}, {11, 20.0}}));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return consulta.retendo(); })) << "the days of the month follow";
    consulta.soltar(true);
    ASSERT_TRUE(ScreenTest::waitFor([this] { return !falhas.isEmpty(); }));
    EXPECT_FALSE(carregandoAlgum());
    EXPECT_EQ(pontos(3), antes) << "the months are not read after the failure";
    EXPECT_FALSE(consulta.retendo());

    // The hours fail: the caller hears of it and nothing is left loading.
    falhas.clear();
    QCoro::Task<> outra = controller.filtrar({});
    ASSERT_TRUE(ScreenTest::waitFor([this] { return consulta.retendo(); }));
    consulta.soltar(true);
    EXPECT_THROW(ScreenTest::await(std::move(outra)), AppException);
    EXPECT_FALSE(carregandoAlgum());
    EXPECT_EQ(pontos(0), (Pontos{{10, 10.0}, {11, 20.0}}));
    EXPECT_TRUE(falhas.isEmpty());
}

// A filtering started while the one before still reads its later groupings replaces it: the
// replaced read, answering last, draws nothing and reports nothing, and no page is left loading.
TEST_F(EvolucaoVendasControllerTest, ANewFilteringReplacesTheChainStillReading) {
    venda("v1", dia(3, 2, 10), {10});
    consulta.reter = true;
    QCoro::Task<> primeira = controller.filtrar({});
    ASSERT_TRUE(ScreenTest::waitFor([this] { return consulta.retendo(); }));
    consulta.soltar(false);
    ScreenTest::await(std::move(primeira));
    ASSERT_TRUE(ScreenTest::waitFor([this] { return consulta.retendo(); })) << "the days of the month follow";
    // The first filtering's days of the month are read before the second sale and answer after
    // the second filtering is done.
    consulta.ler();
    venda("v2", dia(3, 4, 11), {20});
    consulta.reter = false;
    filtrar({});
    const Pontos dias{{2, 10.0}, {4, 20.0}};
    EXPECT_EQ(pontos(1), dias);
    consulta.entregar();
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_EQ(pontos(1), dias) << "the replaced answer is dropped";
    EXPECT_FALSE(carregandoAlgum());
    EXPECT_TRUE(falhas.isEmpty());
}

}  // namespace evolucao_vendas_controller_test
