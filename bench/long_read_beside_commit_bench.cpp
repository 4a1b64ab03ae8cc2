// Whether a long read on a worker needs a connection of its own. The counter commits a record
// through the service (write-ahead log, FULL sync) while a worker runs a report-sized read over
// and over: none, on the shared connection, or on a separate connection to the same file. The
// reported time is the commit's; "max_us" is the slowest commit, "read_ms" one long read. The
// reference is the run without a reader.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "bench/bench_database.h"
#include "bench/registro_do_balcao.h"

namespace {

const char* const kReaders[] = {"no reader", "reader on the shared connection", "reader on its own connection"};

const QString kLongRead = QStringLiteral(
    "SELECT grupo, COUNT(*), SUM(valor), MAX(texto) FROM leitura_longa GROUP BY grupo ORDER BY 3 DESC");

void BM_CommitBesideLongRead(benchmark::State& state) {
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    db->transaction([](Transaction& t) {
        t.execute(QStringLiteral("CREATE TABLE leitura_longa (grupo INTEGER, valor REAL, texto TEXT)"));
        for (int i = 0; i < 200000; ++i)
            t.execute(QStringLiteral("INSERT INTO leitura_longa VALUES (?, ?, ?)"),
                      {i % 97, i * 0.5, QStringLiteral("linha %1").arg(i)});
    });

    const int reader = int(state.range(0));
    std::shared_ptr<SqliteDatabase> readerConnection = reader == 2 ? SQFLiteHelper().getDbSimple() : db;
    std::atomic<bool> stop{false};
    std::atomic<long long> reads{0};
    std::atomic<long long> readMicros{0};
    std::thread worker;
    if (reader != 0) {
        worker = std::thread([&] {
            while (!stop) {
                const auto start = std::chrono::steady_clock::now();
                benchmark::DoNotOptimize(readerConnection->rawQuery(kLongRead));
                readMicros += std::chrono::duration_cast<std::chrono::microseconds>(
                                  std::chrono::steady_clock::now() - start)
                                  .count();
                ++reads;
            }
        });
        while (reads == 0) std::this_thread::yield();  // the reader is in its stride
    }

    ConfiguracaoCatalogoService service(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>());
    const ConfiguracaoCatalogoDto modelo = registroDoBalcao();
    double slowest = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(service.saveOrUpdate(modelo));
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        slowest = std::max(slowest, s);
        state.SetIterationTime(s);
        // The counter does not commit back to back; the reader gets the connection in between.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    stop = true;
    if (worker.joinable()) worker.join();
    if (reader == 2) readerConnection->close();

    state.SetLabel(kReaders[reader]);
    state.counters["max_us"] = slowest * 1e6;
    state.counters["read_ms"] = reads > 0 ? double(readMicros) / double(reads) / 1000.0 : 0;
}

BENCHMARK(BM_CommitBesideLongRead)
    ->ArgName("reader")
    ->DenseRange(0, 2)
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
