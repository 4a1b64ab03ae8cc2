// The first start on a machine without a database: the first open creates a new file with
// every table, seed row, city and trigger in one batch, switches it to incremental
// auto-vacuum and enables foreign keys. Each iteration starts from an empty working folder.
// "sqlite_peak_kb" is the most memory SQLite held during the open; "process_peak_kb" is the
// process's resident high-water mark over the benchmark.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <chrono>

#include "app/shared/sqflite/sqflite_helper.h"
#include "bench/peak_memory.h"
#include "pkg_utils/utils/working_folder.h"
#include "testing/temp_folder.h"

namespace {

void BM_FirstStartCreatesNewDatabase(benchmark::State& state) {
    PeakMemory::restart();
    const QString previous = WorkingFolder::path();
    double sqlitePeakKb = 0;
    for (auto _ : state) {
        TempFolder folder;
        WorkingFolder::setPath(folder.path());
        SQFLiteHelper::closeDb();
        sqlite3_memory_highwater(/*resetFlag=*/1);
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(SQFLiteHelper().getDb());
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        sqlitePeakKb = std::max(sqlitePeakKb, double(sqlite3_memory_highwater(0)) / 1024.0);
        SQFLiteHelper::closeDb();
    }
    WorkingFolder::setPath(previous);
    state.counters["sqlite_peak_kb"] = sqlitePeakKb;
    state.counters["process_peak_kb"] = PeakMemory::kb();
}

}  // namespace

BENCHMARK(BM_FirstStartCreatesNewDatabase)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
