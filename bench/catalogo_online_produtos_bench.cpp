// The online catalogue's product choice: 30,000 of a 300,000-product catalogue put in the
// catalogue through the catalogue settings service (one local transaction of narrow updates,
// the centralised base inactive), beside the same 30,000 bound single-column UPDATEs in one
// transaction with SQLite's C API on the same connection (goal: at most 2 times that). Every
// row's flag really changes on both sides: the service puts them all in, the reference takes
// them all out again, so each side starts from the same state every round; the service's
// statement cache is warmed by an untimed round. A reference step that fails ends the benchmark.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/produto/services/produto_service.h"
#include "bench/bench_database.h"
#include "bench/catalogo_bench_writer.h"
#include "bench/service_against_plain.h"
#include "testing/test_deployment_settings.h"

namespace catalogo_online_produtos_bench {

constexpr int kProdutos = 300000;
constexpr int kEscolhidos = 30000;

SqfliteSchema schemaDoCatalogo() {
    SqfliteSchema schema = AppSchema::application();
    schema.completeNewFile = false;
    return schema;
}

// The reference: every chosen product taken out of the catalogue with the prepared statement.
bool tirarDireto(sqlite3* h, sqlite3_stmt* st, const QList<QByteArray>& ids) {
    bool ok = sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const QByteArray& id : ids) {
        sqlite3_bind_int(st, 1, 0);
        sqlite3_bind_text(st, 2, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(st) == SQLITE_DONE && sqlite3_changes(h) == 1 && ok;
        sqlite3_reset(st);
    }
    return sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
}

void BM_SalvarProdutosCatalogoOnline30000De300000(benchmark::State& state) {
    TestDeploymentSettings::install();
    BenchDatabase database(schemaDoCatalogo());
    auto db = SQFLiteHelper().getDb();
    const CatalogoBenchWriter::Escrito escrito = CatalogoBenchWriter{.produtos = kProdutos}.escrever();
    auto produtos = std::make_shared<ProdutoService>(std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr, nullptr, nullptr);
    ConfiguracaoCatalogoService service(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>(), nullptr,
                                        ConfiguracaoCatalogoService::Colaboradores{.produtos = produtos});
    // Every tenth product, as the multi-select page hands them over.
    QStringList escolhidos;
    for (int i = 0; i < kEscolhidos; ++i) escolhidos << escrito.ids[i * (kProdutos / kEscolhidos)];
    QList<ProdutoDto> lista = produtos->getByListIds(escolhidos);
    QList<QByteArray> ids;
    for (ProdutoDto& p : lista) {
        ids << p.base->id.toUtf8();
        p.vendidoNoCatalogo = true;
    }
    sqlite3_stmt* st = nullptr;
    bool referenciaOk = lista.size() == kEscolhidos;
    {
        auto guard = db->lock();
        referenciaOk = sqlite3_prepare_v3(db->handle(), "UPDATE produto SET vendido_no_catalogo = ? WHERE id_produto = ?", -1,
                                          SQLITE_PREPARE_PERSISTENT, &st, nullptr) == SQLITE_OK &&
                       referenciaOk;
    }
    // The untimed round: both statements prepared, the pages read once.
    service.salvarProdutosCatalogoOnline(lista);
    {
        auto guard = db->lock();
        referenciaOk = referenciaOk && tirarDireto(db->handle(), st, ids);
    }
    if (!referenciaOk) {
        sqlite3_finalize(st);
        state.SkipWithError("the reference UPDATE failed");
        return;
    }
    timeServiceAgainstPlain(
        state, *db, [&] { service.salvarProdutosCatalogoOnline(lista); },
        [&](sqlite3* h) { referenciaOk = tirarDireto(h, st, ids) && referenciaOk; });
    {
        auto guard = db->lock();
        sqlite3_finalize(st);
    }
    if (!referenciaOk) state.SkipWithError("the reference UPDATE failed");
    state.counters["produtos"] = double(lista.size());
    state.counters["no_catalogo_apos_referencia"] =
        double(db->rawQuery("SELECT COUNT(*) FROM produto WHERE vendido_no_catalogo = 1").first().first().toLongLong());
}
BENCHMARK(BM_SalvarProdutosCatalogoOnline30000De300000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace catalogo_online_produtos_bench
