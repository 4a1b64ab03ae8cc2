// The stock options' product choice over a 300,000-product catalogue of which 270,000 are not
// sold on the online catalogue: the ids the page hands the choice to leave out, read through
// the catalogue settings service, beside a plain SELECT of the same ids into a QSet with
// SQLite's C API on the same connection (goal: at most 2 times that). "registros_inteiros_ms"
// is one untimed read of the same products as whole records, what the choice was handed before.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QElapsedTimer>
#include <QSet>

#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/produto/services/produto_service.h"
#include "bench/bench_database.h"
#include "bench/catalogo_bench_writer.h"
#include "bench/service_against_plain.h"
#include "testing/test_deployment_settings.h"

namespace opcoes_estoque_ignorados_bench {

constexpr int kProdutos = 300000;

SqfliteSchema schemaDoCatalogo() {
    SqfliteSchema schema = AppSchema::application();
    schema.completeNewFile = false;
    return schema;
}

// The reference: the ids of the products not sold on the catalogue, stepped into a set.
QSet<QString> idsDireto(sqlite3_stmt* st) {
    QSet<QString> ids;
    while (sqlite3_step(st) == SQLITE_ROW)
        ids.insert(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), sqlite3_column_bytes(st, 0)));
    sqlite3_reset(st);
    return ids;
}

void BM_OpcoesEstoqueDeixaDeFora270000De300000(benchmark::State& state) {
    TestDeploymentSettings::install();
    BenchDatabase database(schemaDoCatalogo());
    auto db = SQFLiteHelper().getDb();
    CatalogoBenchWriter{.produtos = kProdutos, .cadaPrecoCatalogo = 10}.escrever();
    auto produtos = std::make_shared<ProdutoService>(std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr, nullptr, nullptr);
    ConfiguracaoCatalogoService service(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>(), nullptr,
                                        ConfiguracaoCatalogoService::Colaboradores{.produtos = produtos});
    sqlite3_stmt* st = nullptr;
    bool preparado = false;
    {
        auto guard = db->lock();
        preparado = sqlite3_prepare_v3(db->handle(),
                                       "SELECT id_produto FROM produto WHERE data_hora_deletado IS NULL AND vendido_no_catalogo = 0",
                                       -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) == SQLITE_OK;
    }
    if (!preparado) {
        state.SkipWithError("the reference SELECT failed");
        return;
    }
    qsizetype lidos = 0;
    qsizetype lidosReferencia = 0;
    // The untimed round: the pages read once by both.
    lidos = service.getIdsProdutosNaoVendidoCatalogo().size();
    {
        auto guard = db->lock();
        lidosReferencia = idsDireto(st).size();
    }
    timeServiceAgainstPlain(
        state, *db, [&] { lidos = service.getIdsProdutosNaoVendidoCatalogo().size(); },
        [&](sqlite3*) { lidosReferencia = idsDireto(st).size(); });
    {
        auto guard = db->lock();
        sqlite3_finalize(st);
    }
    if (lidos != lidosReferencia) state.SkipWithError("the service and the reference read different ids");
    QElapsedTimer inteiros;
    inteiros.start();
    const qsizetype registros = service.getProdutosNaoVendidoCatalogo().size();
    state.counters["registros_inteiros_ms"] = double(inteiros.elapsed());
    state.counters["deixados_de_fora"] = double(lidos);
    state.counters["registros_inteiros"] = double(registros);
}
BENCHMARK(BM_OpcoesEstoqueDeixaDeFora270000De300000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace opcoes_estoque_ignorados_bench
