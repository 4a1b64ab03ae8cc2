#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "app/shared/sqflite/sqlite_database.h"

// Times a write through the service and the same rows written with SQLite's C API on the
// same connection, one after the other in every iteration. The reported time is the
// service's; "plain_us" is the C API's and "ratio" service time over plain time.
template <typename Service, typename Plain>
void timeServiceAgainstPlain(benchmark::State& state, SqliteDatabase& db, Service service, Plain plain) {
    using Clock = std::chrono::steady_clock;
    double serviceSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        service();
        const auto middle = Clock::now();
        {
            auto guard = db.lock();
            plain(db.handle());
        }
        const auto end = Clock::now();
        const double s = std::chrono::duration<double>(middle - start).count();
        serviceSeconds += s;
        plainSeconds += std::chrono::duration<double>(end - middle).count();
        state.SetIterationTime(s);
    }
    state.counters["plain_us"] = benchmark::Counter(plainSeconds * 1e6 / double(state.iterations()));
    state.counters["ratio"] = plainSeconds > 0 ? serviceSeconds / plainSeconds : 0;
}
