// "Pedidos com erro" reads the failed orders of its channels at every opening: here 1,000
// live marketplace orders (each kept as the marketplace wrote it, about 2 kB) among 1,000
// removed ones and 1,000 of another channel. The reference, in the same run, is the same
// rows read with SQLite's C API on the same connection, every column stepped through.
// Goal: the list's read within twice the plain read.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include "app/modules/integracoes/delivery/repositories/integracoes_pedido_error_repository_local.h"
#include "app/modules/integracoes/delivery/services/integracoes_pedido_error_service.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "bench/bench_database.h"
#include "bench/service_against_plain.h"
#include "bench/shared_fixture.h"
#include "testing/stand_ins/ifood/ifood_server.h"

namespace {

// Fills one table with 3,000 orders, then times the service's list of failed iFood orders against
// a plain SQLite loop that reads the same rows. The table is built once and held by SharedFixture,
// so the benchmark itself measures reads alone. Both sides report how many rows they saw, and a
// count other than kPedidos on either side marks the run as an error.
constexpr int kPedidos = 1000;

class Fila {
public:
    Fila() {
        SqfliteSchema schema;
        schema.tableCreators = {[](Batch& b) { IntegracoesPedidoErrorRepositoryLocal::create(b); }};
        // Comes before getDb() below, which has to reach a database that already has this table,
        // and is kept as a member so that the database lives as long as the fixture.
        database_ = std::make_unique<BenchDatabase>(schema);
        Batch batch;
        const QDateTime inicio = QDateTime::currentDateTime().addDays(-2);
        for (int i = 0; i < 3 * kPedidos; ++i) {
            const QString id = QStringLiteral("ord-%1").arg(i);
            const QString texto =
                QString::fromStdString(IFoodServer::pedido(IFoodServer::Pedido::entregaOnline, id).dump());
            const int integrador = i < 2 * kPedidos ? int(EnumIntegrador::iFood) : int(EnumIntegrador::catalogoOnline);
            // The row number picks the case: below 2,000 the order is iFood's and an odd one is
            // removed, from 2,000 on it is live but of the other channel. So row 2 is listed, row
            // 3 is left out as removed and row 2,002 is left out by channel, which leaves exactly
            // 1,000 to read.
            batch.execute("INSERT INTO integracoes_pedido_error (id_integracoes_pedido_error, data_hora_criado, "
                          "data_hora_deletado, id_pedido, integrador, json, error) VALUES (?, ?, ?, ?, ?, ?, ?)",
                          {QStringLiteral("e%1").arg(i), BaseDtoTime::toIso(inicio.addSecs(i)),
                           i % 2 == 1 && i < 2 * kPedidos ? QVariant(BaseDtoTime::toIso(inicio.addSecs(i + 60))) : QVariant(),
                           id, integrador, texto, QStringLiteral("Exception: Produto não encontrado.")});
        }
        SQFLiteHelper().getDb()->commit(batch);
    }

    static Fila& get() { return SharedFixture::get<Fila>(); }

private:
    std::unique_ptr<BenchDatabase> database_;
};

// Returns false when the statement can't be prepared or the number of rows isn't kPedidos. The
// sizes of all columns are summed and handed to DoNotOptimize, so the compiler can't drop the
// column reads.
bool lerDireto(sqlite3* h) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h,
                           "SELECT * FROM integracoes_pedido_error WHERE data_hora_deletado IS NULL AND integrador IN (?) "
                           "ORDER BY data_hora_criado, rowid",
                           -1, &st, nullptr) != SQLITE_OK)
        return false;
    sqlite3_bind_int(st, 1, int(EnumIntegrador::iFood));
    int linhas = 0;
    size_t bytes = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        ++linhas;
        for (int c = 0; c < sqlite3_column_count(st); ++c) bytes += size_t(sqlite3_column_bytes(st, c));
    }
    sqlite3_finalize(st);
    benchmark::DoNotOptimize(bytes);
    return linhas == kPedidos;
}

void BM_PedidosComErroLista1000(benchmark::State& state) {
    Fila::get();
    IntegracoesPedidoErrorService service;
    std::shared_ptr<SqliteDatabase> db = SQFLiteHelper().getDb();
    bool ok = true;
    qsizetype lidos = 0;
    // lerDireto stands before "&& ok" so that the plain read still runs after an earlier failure,
    // while one failure keeps ok false to the end.
    timeServiceAgainstPlain(
        state, *db, [&] { lidos = service.getByIntegradores({EnumIntegrador::iFood}).size(); },
        [&](sqlite3* h) { ok = lerDireto(h) && ok; });
    if (!ok || lidos != kPedidos) state.SkipWithError("the rows read differ");
    state.counters["linhas"] = double(lidos);
}
BENCHMARK(BM_PedidosComErroLista1000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
