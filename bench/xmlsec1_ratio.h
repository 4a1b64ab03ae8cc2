#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <sys/resource.h>
#include <time.h>

namespace xmlsec1_ratio_impl {

inline double seconds(const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; }

// CPU seconds (user and system) this thread has used, and those of the finished child processes.
inline double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}
inline double childrenCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

} // namespace xmlsec1_ratio_impl

// Times `ours` over a fixed number of rounds, then lets the benchmark loop time `xmlsec1` (one
// process per document, as a program calling it would), and reports how many times slower
// xmlsec1 is per document as the counter "xmlsec1_over_ours" (wall time). On a loaded machine
// wall time swings, so the CPU time of each per document ("ours_cpu_ms", "xmlsec1_cpu_ms": the
// processes' user and system time) and its ratio ("xmlsec1_over_ours_cpu") are reported too.
template <typename Ours, typename Xmlsec1>
void reportXmlsec1OverOurs(benchmark::State& state, Ours ours, Xmlsec1 xmlsec1) {
    namespace impl = xmlsec1_ratio_impl;
    if (xmlsec1().isEmpty()) {
        state.SkipWithError("xmlsec1 could not sign");
        return;
    }
    QElapsedTimer oursTimer;
    const double oursCpuStart = impl::threadCpuSeconds();
    oursTimer.start();
    const int rounds = 50;
    for (int i = 0; i < rounds; ++i)
        benchmark::DoNotOptimize(ours());
    const double oursPerDocument = double(oursTimer.nsecsElapsed()) / rounds;
    const double oursCpuPerDocument = (impl::threadCpuSeconds() - oursCpuStart) / rounds;

    QElapsedTimer theirs;
    const double theirCpuStart = impl::childrenCpuSeconds();
    theirs.start();
    for (auto _ : state)
        benchmark::DoNotOptimize(xmlsec1());
    const double iterations = double(state.iterations());
    const double theirCpuPerDocument = (impl::childrenCpuSeconds() - theirCpuStart) / iterations;
    state.SetItemsProcessed(state.iterations());
    state.counters["xmlsec1_over_ours"] = double(theirs.nsecsElapsed()) / iterations / oursPerDocument;
    state.counters["ours_cpu_ms"] = oursCpuPerDocument * 1e3;
    state.counters["xmlsec1_cpu_ms"] = theirCpuPerDocument * 1e3;
    state.counters["xmlsec1_over_ours_cpu"] = theirCpuPerDocument / oursCpuPerDocument;
}
