// The supplier return's add panel: one keystroke of the product search over the 300,000
// products its controller caches, as the panel asks for suggestions, beside, in the same run,
// the plain loop of the list keystroke benchmarks over the same products' folded descriptions.
// Goal: a keystroke within one frame (16 ms).
#include <benchmark/benchmark.h>

#include "app/modules/estoque/submodules/devolucao_fornecedor/controllers/devolucao_fornecedor_cadastro_controller.h"
#include "bench/plain_search_loop.h"
#include "bench/tarefa_ate_o_fim.h"
#include "pkg_utils/extensions/string_extension.h"

namespace {

// Times getSuggestions on a controller that has already loaded the catalogue, then a plain loop
// over strings prepared from the same products. The catalogue is a function-local static, so both
// benchmarks read one list. The controller is built and loaded anew each time the benchmark
// function runs, always before the timed loop. The suggestion count is reported as "found".
constexpr int kProdutosDevolucaoFornecedor = 300000;

QString descricaoDevolucaoFornecedor(int i) {
    static const QStringList nomes = {"Café", "Pão", "Açúcar", "Feijão", "Maçã", "Limão", "Pêssego",
                                      "Coração", "Atum", "Óleo", "Macarrão", "Água", "Sabão", "Grão"};
    static const QStringList marcas = {"São João", "Nossa Senhora", "Ouro Fino", "Três Corações", "Bom Preço", "Única"};
    return QStringLiteral("%1 %2 %3g nº %4").arg(nomes[i % nomes.size()], marcas[(i / 7) % marcas.size()]).arg(100 + i % 900).arg(i);
}

const QList<ProdutoDto>& catalogoDevolucaoFornecedor() {
    static const QList<ProdutoDto> produtos = [] {
        QList<ProdutoDto> lista;
        lista.reserve(kProdutosDevolucaoFornecedor);
        for (int i = 0; i < kProdutosDevolucaoFornecedor; ++i) {
            ProdutoDto p;
            // Each product gets a distinct id, "p0" to "p299999".
            p.base = BaseDtoFields{QStringLiteral("p%1").arg(i), {}, {}, {}};
            p.descricao = descricaoDevolucaoFornecedor(i);
            p.codigosBarras << ProdCodBarrasDto{QString::number(7891000000000LL + i), QString()};
            lista << p;
        }
        return lista;
    }();
    return produtos;
}

// Three words that are not all adjacent: in "Café São João 112g" the "12" comes only after "João".
// The reference therefore searches for "cafe sao", since no description holds the whole text in
// one piece.
const QString kTeclaDevolucaoFornecedor = QStringLiteral("cafe sao 12");

void BM_DevolucaoFornecedorBuscaProdutoTecla(benchmark::State& state) {
    DevolucaoFornecedorCadastroController::Dependencias d;
    d.produtos = [] { return catalogoDevolucaoFornecedor(); };
    DevolucaoFornecedorCadastroController controller(std::move(d));
    // The load has to come before the first getSuggestions, because it is what brings the products
    // into the controller.
    tarefaAteOFim(controller.load(nullptr));
    qsizetype achados = 0;
    for (auto _ : state) {
        achados = controller.getSuggestions(kTeclaDevolucaoFornecedor).size();
        benchmark::DoNotOptimize(achados);
    }
    state.counters["found"] = static_cast<double>(achados);
}
BENCHMARK(BM_DevolucaoFornecedorBuscaProdutoTecla)->Unit(benchmark::kMillisecond);

void BM_DevolucaoFornecedorBuscaProdutoReferencia(benchmark::State& state) {
    // Folding is done once, outside the timing, so the loop measures only the scan. Each product
    // gives two strings, its folded description and its barcode; first() relies on the catalogue
    // giving every product a barcode.
    static const QList<QStringList> chaves = [] {
        QList<QStringList> lista;
        lista.reserve(kProdutosDevolucaoFornecedor);
        for (const ProdutoDto& p : catalogoDevolucaoFornecedor())
            lista << QStringList{removerAcentos(p.descricao).toLower(), p.codigosBarras.first().codigoBarra};
        return lista;
    }();
    plainSearchLoop(state, chaves, QStringLiteral("cafe sao"));
}
BENCHMARK(BM_DevolucaoFornecedorBuscaProdutoReferencia)->Unit(benchmark::kMillisecond);

}  // namespace
