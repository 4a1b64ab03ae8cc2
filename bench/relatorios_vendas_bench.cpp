// The sales reports over a year of a million sales (bench/milhao_de_vendas.h, one item each of
// one of 200 products, one sale in a hundred taking an item back), each beside a raw grouped
// SELECT of the same rows stepped with the C API in the same run (goal: "ratio" <= 1.5):
// - the four groupings of the sales evolution (hour, day of the month, weekday, month), each as
//   the report reads it;
// - sales by product filtered through its controller.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sqlite3.h>

#include <QCoroTask>
#include <chrono>

#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/relatorios/submodules/vendas_por_produto/controllers/vendas_por_produto_controller.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "bench/consulta_na_thread.h"
#include "bench/milhao_de_vendas.h"
#include "bench/shared_fixture.h"

namespace relatorios_vendas_bench {

using SteadyClock = std::chrono::steady_clock;

double segundos(SteadyClock::time_point desde) { return std::chrono::duration<double>(SteadyClock::now() - desde).count(); }

// A million sales of a year with their items and returns, inserted in three statements.
class VendasDoAno {
public:
    static VendasDoAno& get() { return SharedFixture::get<VendasDoAno>(); }

    VendasDoAno() {
        auto db = SQFLiteHelper().getDb();
        // One product with its unit, group and subgroup, and 199 more like it.
        VendaBancoFixture::inserir(*db, QStringLiteral("produto"),
                                   {{"id_produto", "bp-0"}, {"descricao", "Produto 0"}, {"codigo_produto", 1}});
        db->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 199) "
                    "INSERT INTO produto (id_produto, codigo_produto, descricao, id_prod_unidade, id_prod_grupo, "
                    "id_prod_subgrupo, origem_mercadoria, qtd_estoque, preco_custo) "
                    "SELECT 'bp-' || i, i + 1, 'Produto ' || i, id_prod_unidade, id_prod_grupo, id_prod_subgrupo, "
                    "origem_mercadoria, 100, 2 FROM n, produto WHERE id_produto = 'bp-0'");
        // The lines go in as a file that grew over years holds them: without moving the products'
        // stock a million times on the way, which the triggers would.
        const QStringList gatilhos{QStringLiteral("update_estoque_venda_item_insert"),
                                   QStringLiteral("update_estoque_venda_item_devolvido_insert")};
        QStringList textos;
        for (const QString& g : gatilhos) {
            const QList<SqlRow> sql = db->rawQuery(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"), {g});
            if (sql.isEmpty()) continue;
            textos << sql.first().value(QStringLiteral("sql")).toString();
            db->execute(QStringLiteral("DROP TRIGGER %1").arg(g));
        }
        db->execute("INSERT INTO venda_item (id_venda_item, data_hora_criado, id_venda, id_produto, descricao, unidade, "
                    "casas_decimais_unidade, valor_unitario, qtd, valor_total_bruto, desconto_percentual, desconto_reais, "
                    "informado_desconto_percentual_ou_reais, valor_total_liquido, desconto_reais_operacao, "
                    "taxa_entrega_reais_operacao, valor_total_operacao, cancelado, preco_custo_unitario) "
                    "SELECT id_venda || '-i', data_hora_criado, id_venda, 'bp-' || (codigo_venda % 200), "
                    "'Produto ' || (codigo_venda % 200), 'UN', 0, valor_total, 1, valor_total, 0, 0, 0, valor_total, 0, 0, "
                    "valor_total, 0, 2 FROM venda");
        db->execute("INSERT INTO venda_item_devolvido (id_venda_item_devolvido, data_hora_criado, id_venda, id_produto, "
                    "descricao, unidade, casas_decimais_unidade, quantidade, preco_venda) SELECT id_venda || '-d', "
                    "data_hora_criado, id_venda, 'bp-' || (codigo_venda % 200), 'Produto ' || (codigo_venda % 200), 'UN', 0, "
                    "1, 1 FROM venda WHERE codigo_venda % 100 = 0");
        for (const QString& sql : textos) db->execute(sql);
        db->execute("ANALYZE");
    }

    MilhaoDeVendas vendas{MilhaoDeVendas::Documentos::sem};
};

// Steps a statement to its end reading every column: gives the rows.
int passarPor(sqlite3_stmt* st, const QDateTime& inicio, const QDateTime& fim) {
    const QByteArray de = BaseDtoTime::toIso(inicio).toUtf8();
    const QByteArray ate = BaseDtoTime::toIso(fim).toUtf8();
    sqlite3_bind_text(st, 1, de.constData(), int(de.size()), SQLITE_STATIC);
    sqlite3_bind_text(st, 2, ate.constData(), int(ate.size()), SQLITE_STATIC);
    int linhas = 0;
    double soma = 0;
    const int colunas = sqlite3_column_count(st);
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++linhas;
        for (int c = 0; c < colunas; ++c) soma += sqlite3_column_double(st, c);
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(soma);
    return linhas;
}

const char* const kFormatos[] = {"%H", "%d", "%w", "%m"};

// The grouping's sums read raw: the live lines of the finished sales less what they took back.
int evolucaoCrua(int agrupamento, const QDateTime& inicio, const QDateTime& fim) {
    auto db = SQFLiteHelper().getDb();
    auto guard = db->lock();
    const QByteArray sql = QByteArray("SELECT strftime('") + kFormatos[agrupamento] +
                           "', venda.data_hora_criado) AS g, SUM(l.valor) FROM venda INNER JOIN ("
                           "SELECT id_venda, valor_total_operacao AS valor FROM venda_item "
                           "WHERE data_hora_deletado IS NULL AND cancelado = 0 UNION ALL "
                           "SELECT id_venda, -preco_venda * quantidade FROM venda_item_devolvido "
                           "WHERE data_hora_deletado IS NULL) AS l ON l.id_venda = venda.id_venda "
                           "WHERE venda.data_hora_deletado IS NULL AND venda.data_hora_finalizada IS NOT NULL "
                           "AND venda.data_hora_criado BETWEEN ?1 AND ?2 GROUP BY g";
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db->handle(), sql.constData(), -1, &st, nullptr);
    return passarPor(st, inicio, fim);
}

// One grouping of the last year as the evolution reads it; "raw_ms" is the raw grouped read's
// and "ratio" the report's over it.
void BM_EvolucaoVendasUmAno(benchmark::State& state) {
    VendasDoAno& fixture = VendasDoAno::get();
    const int agrupamento = int(state.range(0));
    const VendaRepositoryLocal repository;
    const QDateTime fim = fixture.vendas.agora;
    const QDateTime inicio = fim.addYears(-1);
    const auto ler = [&] {
        return repository.getEvolucaoVendas(inicio, fim, agrupamento, 0, std::nullopt, std::nullopt, {}, {}, {}, {});
    };
    // One untimed round of each, the raw read first: the first reader pays for the pages.
    evolucaoCrua(agrupamento, inicio, fim);
    ler();
    double relatorio = 0, crua = 0;
    qsizetype pontos = 0;
    int linhasCruas = 0;
    for (auto _ : state) {
        const auto antes = SteadyClock::now();
        pontos = ler().size();
        const double s = segundos(antes);
        relatorio += s;
        state.SetIterationTime(s);
        const auto referencia = SteadyClock::now();
        linhasCruas = evolucaoCrua(agrupamento, inicio, fim);
        crua += segundos(referencia);
    }
    state.counters["points"] = double(pontos);
    state.counters["raw_rows"] = linhasCruas;
    state.counters["raw_ms"] = crua * 1e3 / double(state.iterations());
    state.counters["ratio"] = crua > 0 ? relatorio / crua : 0;
}
BENCHMARK(BM_EvolucaoVendasUmAno)
    ->ArgName("grouping")
    ->DenseRange(0, 3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The products' quantities, values and costs read raw, per product.
int vendasPorProdutoCruas(const QDateTime& inicio, const QDateTime& fim) {
    auto db = SQFLiteHelper().getDb();
    auto guard = db->lock();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db->handle(),
                       "SELECT produto.id_produto, produto.descricao, produto.qtd_estoque, SUM(venda_item.qtd), "
                       "SUM(venda_item.valor_total_operacao), SUM(venda_item.qtd * venda_item.preco_custo_unitario) "
                       "FROM venda INNER JOIN venda_item ON venda_item.id_venda = venda.id_venda "
                       "INNER JOIN produto ON produto.id_produto = venda_item.id_produto "
                       "WHERE venda.data_hora_deletado IS NULL AND venda.data_hora_finalizada IS NOT NULL "
                       "AND venda.data_hora_criado BETWEEN ?1 AND ?2 AND venda_item.data_hora_deletado IS NULL "
                       "AND venda_item.cancelado = 0 GROUP BY produto.id_produto",
                       -1, &st, nullptr);
    return passarPor(st, inicio, fim);
}

// "Filtrar" of the last year's sales by product: the time is until the controller lists the
// sorted rows; "raw_ms" is the raw grouped read's and "ratio" the report's over it.
void BM_VendasPorProdutoUmAno(benchmark::State& state) {
    VendasDoAno& fixture = VendasDoAno::get();
    VendasPorProdutoController controller{{std::make_shared<VendaRepositoryLocal>(), nullptr, nullptr, consultaNaThread()}};
    ProdutosVendidosRelController::Filtros filtros;
    filtros.dataHoraFinal = fixture.vendas.agora;
    filtros.dataHoraInicial = fixture.vendas.agora.addYears(-1);
    {
        vendasPorProdutoCruas(filtros.dataHoraInicial, filtros.dataHoraFinal);
        QCoro::Task<> filtragem = controller.filtrar(filtros);
    }
    double relatorio = 0, crua = 0;
    int linhasCruas = 0;
    for (auto _ : state) {
        const auto inicio = SteadyClock::now();
        QCoro::Task<> filtragem = controller.filtrar(filtros);
        const double s = segundos(inicio);
        relatorio += s;
        state.SetIterationTime(s);
        const auto referencia = SteadyClock::now();
        linhasCruas = vendasPorProdutoCruas(filtros.dataHoraInicial, filtros.dataHoraFinal);
        crua += segundos(referencia);
        malloc_trim(0);
    }
    state.counters["rows"] = double(controller.vendasPorProdutoItems().size());
    state.counters["raw_rows"] = linhasCruas;
    state.counters["raw_ms"] = crua * 1e3 / double(state.iterations());
    state.counters["ratio"] = crua > 0 ? relatorio / crua : 0;
}
BENCHMARK(BM_VendasPorProdutoUmAno)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace relatorios_vendas_bench
