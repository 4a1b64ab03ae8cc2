// The cost table over an entry of 300,000 products, half of them at a new cost:
// - its one filter, "Somente com preço de custo alterado" and back to "Todos": the controller's
//   function the screen calls, which refills the rows shown;
// - one key typed in a sale-price input of the table (the record's price and margin follow, the
//   row is redrawn) to the table repainted at 1366x768.
// The table has no text search of its own; the reference, in the same run, is the plain loop of
// the list keystroke benchmarks over the same products' folded descriptions. Goal: under 16 ms a
// change of the filter and a key (one frame).
#include <benchmark/benchmark.h>

#include <QTableView>
#include <QTest>
#include <chrono>

#include "app/modules/dorvak/testdata/dorvak_service_local.h"
#include "app/modules/estoque/submodules/entrada/factories/entrada_factory.h"
#include "app/modules/estoque/submodules/gerencia_custo/components/gerencia_custo_model.h"
#include "app/modules/estoque/submodules/gerencia_custo/controllers/gerencia_custo_controller.h"
#include "app/modules/estoque/submodules/gerencia_custo/pages/gerencia_custo_large_page.h"
#include "bench/bench_database.h"
#include "bench/peak_memory.h"
#include "bench/plain_search_loop.h"
#include "bench/shared_fixture.h"
#include "bench/tarefa_ate_o_fim.h"
#include "pkg_utils/extensions/double_extension.h"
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
        tarefaAteOFim(controller->load(store));
        loadMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
        loadPeakMb = (PeakMemory::kb() - antes) / 1024;
    }

    // The table of every record, shown (a window never shown paints nothing), made once asked.
    GerenciaCustoLargePage& tabela() {
        if (!tabela_) {
            controller->setApenasComPrecoCustoAlterado(false);
            model_ = std::make_unique<GerenciaCustoModel>(controller.get());
            tabela_ = std::make_unique<GerenciaCustoLargePage>(model_.get());
            tabela_->resize(1366, 768);
            tabela_->show();
                    ScreenTest::waitFor([this] { return tabela_->isVisible(); });
        }
        return *tabela_;
    }
    GerenciaCustoModel& model() { return *model_; }

private:
    std::unique_ptr<GerenciaCustoModel> model_;
    std::unique_ptr<GerenciaCustoLargePage> tabela_;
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

// One key in the first row's sale-price input, as the input hands its text over, to the table's
// rows drawn again; the texts go up one cent a key.
void BM_GerenciaCustoTeclaPrecoVenda(benchmark::State& state) {
    GerenciaCustoFixture& f = SharedFixture::get<GerenciaCustoFixture>();
    GerenciaCustoLargePage& tabela = f.tabela();
    GerenciaCustoModel& model = f.model();
    qint64 centavos = 1000;
    for (auto _ : state) {
        const QString texto = DoubleExtension::moneyWithoutSymbol(static_cast<double>(++centavos) / 100);
        model.editar(0, GerenciaCustoModel::precoVenda, texto);
        // Drawn into a picture: what the screen would show, whatever the platform lets through.
        benchmark::DoNotOptimize(tabela.tabela()->viewport()->grab());
    }
    state.counters["rows"] = static_cast<double>(model.rowCount());
}
BENCHMARK(BM_GerenciaCustoTeclaPrecoVenda)->Unit(benchmark::kMillisecond);

// The reference: the plain loop over the same products' folded descriptions.
void BM_GerenciaCustoReferenciaBuscaSimples(benchmark::State& state) {
    GerenciaCustoFixture& f = SharedFixture::get<GerenciaCustoFixture>();
    plainSearchLoop(state, f.descricoes, QStringLiteral("acucar"));
}
BENCHMARK(BM_GerenciaCustoReferenciaBuscaSimples)->Unit(benchmark::kMillisecond);

}  // namespace
