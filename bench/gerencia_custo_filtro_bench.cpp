// The cost table's one filter, "Somente com preço de custo alterado" and back to "Todos", over
// an entry of 300,000 products, half of them at a new cost: the controller's function the
// screen calls, which refills the rows shown. The table has no text search of its own; the
// reference, in the same run, is the plain loop of the list keystroke benchmarks over the same
// products' folded descriptions. Goal: under 16 ms a change of the filter (one frame).
#include <benchmark/benchmark.h>

#include <chrono>

#include "app/modules/dorvak/testdata/dorvak_service_local.h"
#include "app/modules/estoque/submodules/entrada/factories/entrada_factory.h"
#include "app/modules/estoque/submodules/gerencia_custo/controllers/gerencia_custo_controller.h"
#include "bench/bench_database.h"
#include "bench/peak_memory.h"
#include "bench/plain_search_loop.h"
#include "bench/shared_fixture.h"
#include "pkg_utils/extensions/string_extension.h"
#include "testing/flow_testing.h"

namespace {

constexpr int kProdutosGerenciaCusto = 300000;

QString descricaoGerenciaCusto(int i) {
    static const QStringList nomes = {"Café", "Pão", "Açúcar", "Feijão", "Maçã", "Limão", "Pêssego",
                                      "Coração", "Atum", "Óleo", "Macarrão", "Água", "Sabão", "Grão"};
    static const QStringList marcas = {"São João", "Nossa Senhora", "Ouro Fino", "Três Corações", "Bom Preço", "Única"};
    return QStringLiteral("%1 %2 %3g nº %4").arg(nomes[i % nomes.size()], marcas[(i / 7) % marcas.size()]).arg(100 + i % 900).arg(i);
}

// The controller loaded with an entry of one line per product, every other line at a cost the
// product does not have yet, on a database without the tax-data settings.
struct GerenciaCustoFixture {
    BenchDatabase database;
    std::unique_ptr<GerenciaCustoController> controller;
    QList<QStringList> descricoes;
    double loadMs = 0;
    double loadPeakMb = 0;

    GerenciaCustoFixture() {
        EntradaDto entrada;
        entrada.base = BaseDtoFields{QStringLiteral("entrada"), {}, {}, {}};
        entrada.itens.reserve(kProdutosGerenciaCusto);
        descricoes.reserve(kProdutosGerenciaCusto);
        for (int i = 0; i < kProdutosGerenciaCusto; ++i) {
            EntradaItemDto item;
            item.base = BaseDtoFields{QStringLiteral("i%1").arg(i), {}, {}, {}};
            item.produto.base = BaseDtoFields{QStringLiteral("p%1").arg(i), {}, {}, {}};
            item.produto.descricao = descricaoGerenciaCusto(i);
            item.produto.precoCusto = 10 + i % 50;
            item.produto.margem = 30;
            item.produto.precoVenda = item.produto.precoCusto * 1.3;
            item.precoCusto = item.produto.precoCusto + (i % 2 == 0 ? 0.5 : 0);
            item.quantidade = 1;
            entrada.itens << item;
            descricoes << QStringList{removerAcentos(item.produto.descricao).toLower()};
        }
        const std::shared_ptr<EntradaStore> store = EntradaFactory::fromDto(entrada);
        GerenciaCustoController::Dependencias d;
        d.dorvak = std::make_shared<DorvakService>(
            dorvakDependenciasLocais(std::make_shared<ConfigDorvakService>(std::make_shared<ConfigDorvakRepositoryLocal>())));
        controller = std::make_unique<GerenciaCustoController>(std::move(d));
        PeakMemory::restart();
        const double antes = PeakMemory::kb();
        const auto inicio = std::chrono::steady_clock::now();
        ScreenTest::await(controller->load(store));
        loadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
        loadPeakMb = (PeakMemory::kb() - antes) / 1024;
    }
};

void filtrar(benchmark::State& state, bool apenasAlterados) {
    GerenciaCustoFixture& f = SharedFixture::get<GerenciaCustoFixture>();
    GerenciaCustoController& c = *f.controller;
    for (auto _ : state) {
        state.PauseTiming();
        c.setApenasComPrecoCustoAlterado(!apenasAlterados);
        state.ResumeTiming();
        c.setApenasComPrecoCustoAlterado(apenasAlterados);
        benchmark::DoNotOptimize(c.gerenciaCustosDisplay().size());
    }
    state.counters["rows"] = static_cast<double>(c.gerenciaCustosDisplay().size());
    state.counters["load_ms"] = f.loadMs;
    state.counters["load_peak_mb"] = f.loadPeakMb;
}

void BM_GerenciaCustoFiltroSomenteAlterados(benchmark::State& state) { filtrar(state, true); }
BENCHMARK(BM_GerenciaCustoFiltroSomenteAlterados)->Unit(benchmark::kMicrosecond);

void BM_GerenciaCustoFiltroTodos(benchmark::State& state) { filtrar(state, false); }
BENCHMARK(BM_GerenciaCustoFiltroTodos)->Unit(benchmark::kMicrosecond);

// The reference: the plain loop over the same products' folded descriptions.
void BM_GerenciaCustoReferenciaBuscaSimples(benchmark::State& state) {
    GerenciaCustoFixture& f = SharedFixture::get<GerenciaCustoFixture>();
    plainSearchLoop(state, f.descricoes, QStringLiteral("acucar"));
}
BENCHMARK(BM_GerenciaCustoReferenciaBuscaSimples)->Unit(benchmark::kMillisecond);

}  // namespace
