#pragma once

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QElapsedTimer>

// Times `ours` over a fixed number of rounds, then lets the benchmark loop time `xmlsec1` (one
// process per document, as a program calling it would), and reports how many times slower
// xmlsec1 is per document as the counter "xmlsec1_over_ours".
template <typename Ours, typename Xmlsec1>
void reportXmlsec1OverOurs(benchmark::State& state, Ours ours, Xmlsec1 xmlsec1) {
    if (xmlsec1().isEmpty()) {
        state.SkipWithError("xmlsec1 could not sign");
        return;
    }
    QElapsedTimer oursTimer;
    oursTimer.start();
    const int rounds = 50;
    for (int i = 0; i < rounds; ++i)
        benchmark::DoNotOptimize(ours());
    const double oursPerDocument = double(oursTimer.nsecsElapsed()) / rounds;

    QElapsedTimer theirs;
    theirs.start();
    for (auto _ : state)
        benchmark::DoNotOptimize(xmlsec1());
    state.SetItemsProcessed(state.iterations());
    state.counters["xmlsec1_over_ours"] = double(theirs.nsecsElapsed()) / double(state.iterations()) / oursPerDocument;
}
