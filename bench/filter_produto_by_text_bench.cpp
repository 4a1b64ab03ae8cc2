// The counter filters the whole catalogue on every keystroke: this measures one query over
// 50,000 products whose names carry Portuguese diacritics.
#include <benchmark/benchmark.h>

#include <QStringList>

#include "app/modules/produto/classes/filter_produto_by_text.h"

namespace {

// Times one text filter call over a synthetic catalogue of 50,000 products, for each captured
// query. The products are built before the timing loop, so their cost stays out of the result, and
// they derive from the index alone, so runs search the same data. The match count is published as
// a counter and shows whether a query found anything.
QList<ProdutoDto> catalogoDtos(int count) {
    const QStringList nomes = {"Café", "Pão", "Açúcar", "Feijão", "Maçã", "Limão", "Pêssego",
                               "Coração", "Atum", "Óleo", "Macarrão", "Água", "Sabão", "Grão"};
    const QStringList marcas = {"São João", "Nossa Senhora", "Ouro Fino", "Três Corações",
                                "Bom Preço", "Única"};
    QList<ProdutoDto> produtos;
    produtos.reserve(count);
    for (int i = 0; i < count; ++i) {
        ProdutoDto p;
        // For i = 25000 this gives "Macarrão Nossa Senhora 800g nº 25000".
        p.descricao = QStringLiteral("%1 %2 %3g nº %4")
                          .arg(nomes[i % nomes.size()], marcas[(i / 7) % marcas.size()])
                          .arg(100 + i % 900)
                          .arg(i);
        p.codigosBarras << ProdCodBarrasDto{QString::number(7891000000000LL + i), QString()};
        produtos << p;
    }
    return produtos;
}

void BM_FilterProdutoByText(benchmark::State& state, const char* query) {
    const QList<ProdutoDto> produtos = catalogoDtos(50000);
    const QString text = QString::fromUtf8(query);
    qsizetype found = 0;
    for (auto _ : state) {
        found = FilterProdutoByText::filter(text, produtos).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["found"] = static_cast<double>(found);
}

BENCHMARK_CAPTURE(BM_FilterProdutoByText, one_word, "acucar")->Unit(benchmark::kMillisecond);
// Café needs i % 14 == 0 and São João (i / 7) % 6 == 0, so both meet at every 42nd product.
BENCHMARK_CAPTURE(BM_FilterProdutoByText, two_words, "cafe joao")->Unit(benchmark::kMillisecond);
// The code of product 25000: 7891000000000 + 25000.
BENCHMARK_CAPTURE(BM_FilterProdutoByText, barcode, "7891000025000")->Unit(benchmark::kMillisecond);

}  // namespace
