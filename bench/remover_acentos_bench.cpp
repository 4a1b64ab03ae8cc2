/*
 * Strips accents from the same eight short descriptions in every iteration and reports the speed
 * in texts and in characters per second.
 */
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include "pkg_utils/extensions/string_extension.h"

namespace {

// Typical product descriptions: the text search strips accents from every one of them.
QStringList descriptions() {
    return {QStringLiteral("PÃO FRANCÊS KG"), QStringLiteral("Açúcar cristal 5kg União"),
            QStringLiteral("REFRIGERANTE GUARANÁ 2L"), QStringLiteral("Feijão carioca tipo 1"),
            QStringLiteral("CAFE TORRADO E MOIDO 500G"), QStringLiteral("Maçã Fuji importada"),
            QStringLiteral("Pé-de-moleque caseiro"), QStringLiteral("Óleo de soja 900ml")};
}

void BM_RemoverAcentos(benchmark::State& state) {
    const QStringList texts = descriptions();
    removerAcentos(texts.first());  // builds the table once, outside the measurement
    // Counts UTF-16 units, not bytes: "PÃO FRANCÊS KG" adds 14 although its UTF-8 form is longer.
    qint64 characters = 0;
    for (auto _ : state) {
        for (const QString& text : texts) {
            benchmark::DoNotOptimize(removerAcentos(text));
            characters += text.size();
        }
    }
    // One iteration is a pass over the whole list, so it counts as eight items and the item rate
    // is per text.
    state.SetItemsProcessed(state.iterations() * texts.size());
    state.counters["chars"] = benchmark::Counter(double(characters), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RemoverAcentos);

}  // namespace
