// Stock counts in a large shop.
// - Finishing a count of 20,000 lines (one per product of a 20,000-product catalogue) on this
//   device, beside the same adjustments inserted with SQLite's C API in one transaction, one
//   prepared statement, their trigger moving the stock ("ratio", goal <= 1.5).
// - A 20,000-line count's lines merged per product (itensAgrupados) and the check for an uncounted
//   product among 300,000 cached ones (only the last holds stock uncounted, so the whole cache is
//   walked), beside one hash-map pass over the same lines and one over the same products
//   ("ratio", goal <= 2).
// - A count of 50,000 lines read whole (lines, operator, products), beside the very statements
//   the read sends stepped through the C API, every column of every row read ("ratio", goal <= 1.5).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include <QHash>

#include "app/modules/estoque/submodules/balanco_estoque/factories/balanco_estoque_store_factory.h"
#include "app/modules/estoque/submodules/balanco_estoque/services/balanco_estoque_service.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/dtos/uuid.h"
#include "bench/bench_database.h"
#include "bench/catalogo_bench_writer.h"
#include "bench/comandos_da_chamada.h"
#include "bench/inserir_linha.h"
#include "bench/service_against_plain.h"

namespace {

// A catalogue of `produtos` products written before the trigger set, as a file that grew over
// years holds it, and the count service over it (no centralised base).
struct LojaComBalanco {
    explicit LojaComBalanco(int produtos) {
        ids = CatalogoBenchWriter{.produtos = produtos}.escrever().ids;
        SQFLiteHelper().getDb()->execute(QStringLiteral("INSERT INTO operador (id_operador, nome, login, senha, funcao) "
                                                        "VALUES ('o1', 'Maria', 'maria', 'x', 0)"));
    }

    // A count of the first `linhas` products, each counted once, pending or finished.
    BalancoEstoqueDto balanco(int linhas, EnumStatusBalancoEstoque status) const {
        BalancoEstoqueDto b;
        b.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
        b.status = status;
        b.operador = OperadorSimple{QStringLiteral("o1"), QStringLiteral("Maria")};
        b.itens.reserve(linhas);
        for (int i = 0; i < linhas; ++i) {
            BalancoEstoqueItemDto& item = b.itens.emplaceBack();
            item.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
            item.idBalancoEstoque = b.base->id;
            item.produto.base = BaseDtoFields{ids[i], {}, {}, {}};
            item.estoqueAnterior = 10;
            item.qtdEstoque = i % 13;
        }
        return b;
    }

    BenchDatabase database{[] {
        SqfliteSchema schema = AppSchema::application();
        schema.completeNewFile = false;
        return schema;
    }()};
    QStringList ids;
    std::shared_ptr<BalancoEstoqueRepositoryLocal> balancos = std::make_shared<BalancoEstoqueRepositoryLocal>();
    BalancoEstoqueService service{balancos, std::make_shared<ProdutoRepositoryLocal>(),
                                  std::make_shared<ProdAjusteEstoqueRepositoryLocal>(), nullptr};
};

void BM_BalancoEstoqueFinalizar(benchmark::State& state) {
    constexpr int kLinhas = 20000;
    LojaComBalanco loja(kLinhas);
    auto db = SQFLiteHelper().getDb();
    using Clock = std::chrono::steady_clock;
    double servico = 0, plano = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BalancoEstoqueDto contagem = loja.service.saveOrUpdate(loja.balanco(kLinhas, EnumStatusBalancoEstoque::pendente));
        contagem.status = EnumStatusBalancoEstoque::finalizado;
        state.ResumeTiming();
        const auto inicio = Clock::now();
        const BalancoEstoqueFinalizado finalizado = loja.service.finalizar(contagem);
        const auto meio = Clock::now();
        {
            auto guard = db->lock();
            sqlite3* h = db->handle();
            CatalogoBenchWriter::executar(h, "BEGIN IMMEDIATE");
            ProdAjusteEstoqueRepositoryLocal ajustes;
            sqlite3_stmt* insercao = nullptr;
            for (ProdAjusteEstoqueDto a : finalizado.ajustesEstoque) {
                a.base = BaseDtoFields{Uuid::v1(), BaseDtoTime::now(), {}, {}};
                const ColumnMap linha = ajustes.toMap(a);
                if (!insercao) sqlite3_prepare_v2(h, textoDeInsercao(ajustes.getTableName(), linha).constData(), -1, &insercao, nullptr);
                const QVariantList valores = linha.values();
                for (int i = 0; i < valores.size(); ++i) ligarValor(insercao, i + 1, valores[i]);
                if (sqlite3_step(insercao) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(h));
                sqlite3_reset(insercao);
            }
            sqlite3_finalize(insercao);
            CatalogoBenchWriter::executar(h, "COMMIT");
        }
        const auto fim = Clock::now();
        servico += std::chrono::duration<double>(meio - inicio).count();
        plano += std::chrono::duration<double>(fim - meio).count();
        state.SetIterationTime(std::chrono::duration<double>(meio - inicio).count());
        if (finalizado.ajustesEstoque.size() != kLinhas) state.SkipWithError("not one adjustment per line");
    }
    state.counters["plain_us"] = benchmark::Counter(plano * 1e6 / double(state.iterations()));
    state.counters["ratio"] = plano > 0 ? servico / plano : 0;
}

BENCHMARK(BM_BalancoEstoqueFinalizar)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BalancoEstoqueProdutosSemContagem(benchmark::State& state) {
    constexpr int kProdutos = 300000;
    constexpr int kLinhas = 20000;
    LojaComBalanco loja(kProdutos);
    BalancoEstoqueDto contagem = loja.balanco(0, EnumStatusBalancoEstoque::pendente);
    QStringList ids;
    for (int i = 0; i < kLinhas; ++i) {
        BalancoEstoqueItemDto& item = contagem.itens.emplaceBack();
        item.base = BaseDtoFields{Uuid::v1(), {}, {}, {}};
        item.produto.base = BaseDtoFields{loja.ids[(i % (kLinhas * 9 / 10)) * (kProdutos / kLinhas)], {}, {}, {}};
        item.estoqueAnterior = 10;
        item.qtdEstoque = i % 13;
        ids << item.produto.base->id;
    }
    auto db = SQFLiteHelper().getDb();
    db->execute(QStringLiteral("CREATE TEMP TABLE contado (id TEXT PRIMARY KEY)"));
    db->transaction([&](Transaction& t) {
        for (const QString& id : std::as_const(ids)) t.execute(QStringLiteral("INSERT OR IGNORE INTO contado VALUES (?)"), {id});
        t.execute(QStringLiteral("UPDATE produto SET qtd_estoque = 0 WHERE id_produto NOT IN (SELECT id FROM contado) AND id_produto <> ?"),
                  {loja.ids.last()});
    });
    loja.service.carregarProdutos();
    // The counted products spread over the catalogue, every tenth counted on a second line.
    const std::unique_ptr<BalancoEstoqueStore> store = BalancoEstoqueStoreFactory::fromDto(contagem);
    const QList<ProdutoDto>& cache = loja.service.produtos();
    using Clock = std::chrono::steady_clock;
    double servico = 0, plano = 0;
    for (auto _ : state) {
        const auto inicio = Clock::now();
        const BalancoEstoqueItensAgrupados agrupados = store->itensAgrupados();
        QStringList contados;
        contados.reserve(agrupados.size());
        for (const BalancoEstoqueItemAgrupado& item : agrupados) contados << item.produto->base().id;
        const bool falta = loja.service.existeProdutosNaoAdicionados({}, contados);
        const auto meio = Clock::now();
        QHash<QString, double> somados;
        for (const BalancoEstoqueItemDto& item : std::as_const(contagem.itens)) somados[item.produto.base->id] += item.qtdEstoque;
        const bool faltaPlano = std::any_of(cache.cbegin(), cache.cend(), [&](const ProdutoDto& p) {
            return p.qtdEstoque != 0 && !somados.contains(p.base->id);
        });
        const auto fim = Clock::now();
        servico += std::chrono::duration<double>(meio - inicio).count();
        plano += std::chrono::duration<double>(fim - meio).count();
        state.SetIterationTime(std::chrono::duration<double>(meio - inicio).count());
        if (!falta || !faltaPlano || somados.size() != agrupados.size())
            state.SkipWithError("the two passes disagree");
    }
    state.counters["plain_us"] = benchmark::Counter(plano * 1e6 / double(state.iterations()));
    state.counters["ratio"] = plano > 0 ? servico / plano : 0;
}

BENCHMARK(BM_BalancoEstoqueProdutosSemContagem)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BalancoEstoqueLeituraDe50MilLinhas(benchmark::State& state) {
    constexpr int kLinhas = 50000;
    LojaComBalanco loja(kLinhas);
    BalancoEstoqueDto contagem = loja.balanco(kLinhas, EnumStatusBalancoEstoque::pendente);
    loja.balancos->save(contagem, false);
    auto db = SQFLiteHelper().getDb();
    db->execute(QStringLiteral("ANALYZE"));
    const QString id = contagem.base->id;
    const std::vector<std::string> comandos = ComandosDaChamada::gravar(*db, [&] { loja.balancos->getById(id); });
    qsizetype linhas = 0;
    timeServiceAgainstPlain(
        state, *db,
        [&] {
            const std::optional<BalancoEstoqueDto> lido = loja.balancos->getById(id);
            linhas = lido ? lido->itens.size() : 0;
            benchmark::DoNotOptimize(lido);
        },
        [&](sqlite3* handle) { benchmark::DoNotOptimize(ComandosDaChamada::passar(handle, comandos)); });
    if (linhas != kLinhas) state.SkipWithError("not the count's 50,000 lines");
    state.counters["statements"] = double(comandos.size());
}

BENCHMARK(BM_BalancoEstoqueLeituraDe50MilLinhas)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
