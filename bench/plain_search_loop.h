#pragma once

#include <benchmark/benchmark.h>

#include <QList>
#include <QString>
#include <QStringList>

// The reference of the list keystroke benchmarks: a plain loop over the records' prepared
// strings collecting the positions of those one of whose strings holds the text.
inline void plainSearchLoop(benchmark::State& state, const QList<QStringList>& keys, const QString& text) {
    qsizetype found = 0;
    for (auto _ : state) {
        QList<qsizetype> rows;
        rows.reserve(keys.size());
        for (qsizetype i = 0; i < keys.size(); ++i) {
            for (const QString& field : keys[i]) {
                if (field.contains(text)) {
                    rows.append(i);
                    break;
                }
            }
        }
        found = rows.size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["rows"] = static_cast<double>(found);
}
