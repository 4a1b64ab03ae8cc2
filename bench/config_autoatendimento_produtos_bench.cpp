// The kiosk's product choice: the flags of 1,000 products stored through the kiosk settings
// service (one local transaction of narrow updates) against the same 1,000 bound UPDATEs of
// the flag and the last-change time in one transaction with SQLite's C API on the same
// connection. Both sides run the same statement the same way: BEGIN IMMEDIATE, a persistent
// statement prepared before the timing (the service's statement cache is warmed by an untimed
// round), a timestamp of its own for every row, and every row's flag really changed: the
// service switches every flag on, the reference switches them all off again, so each side
// starts from the same state every round. A reference step that fails ends the benchmark.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include "app/modules/administrativo/config_autoatendimento/services/config_autoatendimento_service.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/shared/dtos/base_dto_fields.h"
#include "bench/bench_database.h"
#include "bench/catalogo_bench_writer.h"
#include "bench/service_against_plain.h"
#include "testing/test_deployment_settings.h"

namespace {

SqfliteSchema schemaDoCatalogoAutoatendimento() {
    SqfliteSchema schema = AppSchema::application();
    schema.completeNewFile = false;
    return schema;
}

// The reference: every product's flag switched off with the prepared statement.
bool desligarDireto(sqlite3* h, sqlite3_stmt* st, const QList<QByteArray>& ids) {
    bool ok = sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const QByteArray& id : ids) {
        const QByteArray agora = BaseDtoTime::toColumn(BaseDtoTime::now()).toString().toUtf8();
        sqlite3_bind_int(st, 1, 0);
        sqlite3_bind_text(st, 2, agora.constData(), int(agora.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        ok = sqlite3_step(st) == SQLITE_DONE && sqlite3_changes(h) == 1 && ok;
        sqlite3_reset(st);
    }
    return sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
}

void BM_SalvarProdutosAutoatendimento1000(benchmark::State& state) {
    TestDeploymentSettings::install();
    BenchDatabase database(schemaDoCatalogoAutoatendimento());
    auto db = SQFLiteHelper().getDb();
    CatalogoBenchWriter{.produtos = 1000}.escrever();
    auto produtos = std::make_shared<ProdutoService>(std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr, nullptr, nullptr);
    ConfigAutoatendimentoService service(std::make_shared<ConfigAutoatendimentoRepositoryLocal>(), nullptr, produtos);
    QList<ProdutoDto> lista = produtos->getAll();
    QList<QByteArray> ids;
    for (ProdutoDto& p : lista) {
        ids << p.base->id.toUtf8();
        p.exibidoNoAutoatendimento = true;
    }
    sqlite3_stmt* st = nullptr;
    bool referenciaOk = true;
    {
        auto guard = db->lock();
        referenciaOk = sqlite3_prepare_v3(db->handle(),
                                          "UPDATE produto SET exibido_no_autoatendimento = ?, data_hora_ultima_alteracao = ? "
                                          "WHERE id_produto = ?",
                                          -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) == SQLITE_OK;
    }
    // The untimed round: both statements prepared, the pages read once.
    service.salvarProdutosAutoatendimento(lista);
    {
        auto guard = db->lock();
        referenciaOk = referenciaOk && desligarDireto(db->handle(), st, ids);
    }
    if (!referenciaOk) {
        sqlite3_finalize(st);
        state.SkipWithError("the reference UPDATE failed");
        return;
    }
    timeServiceAgainstPlain(
        state, *db, [&] { service.salvarProdutosAutoatendimento(lista); },
        [&](sqlite3* h) { referenciaOk = desligarDireto(h, st, ids) && referenciaOk; });
    {
        auto guard = db->lock();
        sqlite3_finalize(st);
    }
    if (!referenciaOk) state.SkipWithError("the reference UPDATE failed");
    state.counters["produtos"] = double(lista.size());
    state.counters["no_autoatendimento_apos_referencia"] =
        double(db->rawQuery("SELECT COUNT(*) FROM produto WHERE exibido_no_autoatendimento = 1").first().first().toLongLong());
}
BENCHMARK(BM_SalvarProdutosAutoatendimento1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
