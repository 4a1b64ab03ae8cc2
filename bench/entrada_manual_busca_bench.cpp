// The manual entry's product search per keystroke over 300,000 products cached by the entry
// page, beside, in the same run, a plain loop over the same folded descriptions. Goal: a
// keystroke within a 16 ms frame.
#include <benchmark/benchmark.h>

#include <QStringList>

#include "app/modules/estoque/submodules/entrada/submodules/entrada_manual/services/entrada_manual_service.h"
#include "app/modules/produto/classes/filter_produto_by_text.h"
#include "bench/plain_search_loop.h"

namespace {

constexpr int kProdutosEntrada = 300000;

QString descricaoEntrada(int i) {
    static const QStringList nomes = {"Café", "Pão", "Açúcar", "Feijão", "Maçã", "Limão", "Pêssego",
                                      "Coração", "Atum", "Óleo", "Macarrão", "Água", "Sabão", "Grão"};
    static const QStringList marcas = {"São João", "Nossa Senhora", "Ouro Fino", "Três Corações", "Bom Preço", "Única"};
    return QStringLiteral("%1 %2 %3g nº %4").arg(nomes[i % nomes.size()], marcas[(i / 7) % marcas.size()]).arg(100 + i % 900).arg(i);
}

// The page's service with its products as a page that opened on such a catalogue holds them,
// its index made by a first search.
EntradaManualService& paginaEntrada() {
    static EntradaManualService* service = [] {
        auto* s = new EntradaManualService(nullptr, nullptr, nullptr, nullptr);
        for (int i = 0; i < kProdutosEntrada; ++i) {
            ProdutoDto p;
            p.base = BaseDtoFields{QString::number(i), {}, {}, {}};
            p.descricao = descricaoEntrada(i);
            p.codigosBarras << ProdCodBarrasDto{QString::number(7891000000000LL + i), QString()};
            s->adicionarNovoProduto(p);
        }
        s->getProdutosByText(QStringLiteral("x"));
        return s;
    }();
    return *service;
}

void BM_EntradaManualBuscaTecla(benchmark::State& state) {
    EntradaManualService& service = paginaEntrada();
    qsizetype achados = 0;
    for (auto _ : state) {
        achados = service.getProdutosByText(QStringLiteral("acucar")).size();
        benchmark::DoNotOptimize(achados);
    }
    state.counters["rows"] = static_cast<double>(achados);
}
BENCHMARK(BM_EntradaManualBuscaTecla)->Unit(benchmark::kMillisecond);

void BM_EntradaManualBuscaReferenciaLaco(benchmark::State& state) {
    static const QList<QStringList> chaves = [] {
        QList<QStringList> lista;
        lista.reserve(kProdutosEntrada);
        for (int i = 0; i < kProdutosEntrada; ++i) {
            ProdutoDto p;
            p.descricao = descricaoEntrada(i);
            lista << QStringList{FilterProdutoByText::search().keyOf(p).first()};
        }
        return lista;
    }();
    plainSearchLoop(state, chaves, QStringLiteral("acucar"));
}
BENCHMARK(BM_EntradaManualBuscaReferenciaLaco)->Unit(benchmark::kMillisecond);

}  // namespace
