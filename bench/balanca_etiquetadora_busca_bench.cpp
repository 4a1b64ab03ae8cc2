// A label-scale barcode scanned at the counter: its scale code found among 300,000 loaded
// products, beside a bare hash lookup (the goal: under 1 ms) and the scan of every product it
// replaced.
#include <benchmark/benchmark.h>

#include <QHash>

#include "app/modules/pdv/utils/indice_busca_produtos.h"
#include "app/modules/pdv/utils/tratar_codigo_balanca_etiquetadora_utils.h"

namespace balanca_etiquetadora_busca_bench {

constexpr int kProdutos = 300000;
const QString kEtiqueta = QStringLiteral("2299999016046");  // scale code 299999: near the end

struct Carregados {
    IndiceBuscaProdutos::Ordenados ordenados;
    QHash<qint64, int> porCodigo;
};

const Carregados& carregados() {
    static const Carregados c = [] {
        std::vector<ProdutoPdvDto> lidos(kProdutos);
        for (int i = 0; i < kProdutos; ++i) {
            lidos[size_t(i)].descricao = QStringLiteral("Produto pesado %1").arg(i);
            lidos[size_t(i)].codigoProdutoBalancaEtiquetadora = i;
        }
        Carregados feitos{IndiceBuscaProdutos::ordenar(std::move(lidos)), {}};
        for (int i = 0; i < int(feitos.ordenados.produtos.size()); ++i)
            feitos.porCodigo.insert(*feitos.ordenados.produtos[i]->codigoProdutoBalancaEtiquetadora, i);
        return feitos;
    }();
    return c;
}

void BM_EtiquetaPeloIndice(benchmark::State& state) {
    const Carregados& c = carregados();
    for (auto _ : state) {
        const qint64 codigo = TratarCodigoBalancaEtiquetadoraUtils::getCodigoProdutoBalancaEtiquetadora(kEtiqueta);
        const double valor = TratarCodigoBalancaEtiquetadoraUtils::getPesoOuValor(kEtiqueta);
        benchmark::DoNotOptimize(c.ordenados.indice.comCodigoBalanca(codigo));
        benchmark::DoNotOptimize(valor);
    }
}

void BM_EtiquetaHashDeReferencia(benchmark::State& state) {
    const Carregados& c = carregados();
    for (auto _ : state) benchmark::DoNotOptimize(c.porCodigo.value(299999, -1));
}

void BM_EtiquetaVarrendoOsProdutos(benchmark::State& state) {
    const Carregados& c = carregados();
    for (auto _ : state) {
        ProdutoPdv achado;
        for (const ProdutoPdv& p : c.ordenados.produtos)
            if (p->codigoProdutoBalancaEtiquetadora == 299999) {
                achado = p;
                break;
            }
        benchmark::DoNotOptimize(achado);
    }
}

BENCHMARK(BM_EtiquetaPeloIndice)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EtiquetaHashDeReferencia)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EtiquetaVarrendoOsProdutos)->Unit(benchmark::kMicrosecond);

}  // namespace balanca_etiquetadora_busca_bench
