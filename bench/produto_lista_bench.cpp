// The product list and the product multi-selection over a catalogue of 300,000 products with
// 350,000 barcodes on a real file of the application's schema and triggers, each beside its
// reference in the same run:
// - opening the list (the controller's read and sort, and the search keys the page makes)
//   against a plain SELECT of the same rows with their barcodes and a std::sort of their folded
//   descriptions (goal ratio <= 2); the page's own turn on the interface thread once the rows
//   arrive (showing them all) is measured as the "cleared" keystroke (goal under 16 ms);
// - one keystroke in the open list's search on the real page (goal under 16 ms), beside the
//   plain loop of default_list_keystroke_bench.cpp over the same folded descriptions;
// - loading the selection with 50 products pre-ticked against the same plain SELECT and a hash
//   lookup of the 50 ids (goal ratio <= 2).
#include <benchmark/benchmark.h>

#include <QHash>
#include <QTest>
#include <chrono>

#include "app/modules/produto/pages/busca/produto_busca_controller.h"
#include "app/modules/produto/pages/busca/produto_busca_page.h"
#include "app/modules/produto/pages/busca/selecionar/produto_selecionar_controller.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/modules/produto/submodules/prod_foto/services/prod_foto_service.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "bench/bench_database.h"
#include "bench/catalogo_bench_writer.h"
#include "bench/shared_fixture.h"
#include "pkg_utils/extensions/string_extension.h"
#include "pkg_utils/utils/date_time_utils.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

double segundosDesde(SteadyClock::time_point inicio) { return std::chrono::duration<double>(SteadyClock::now() - inicio).count(); }

constexpr int kProdutosLista = 300000;
// One product in six has a second barcode.
constexpr int kCadaSegundoCodigo = 6;

// The catalogue, written with plain statements before the triggers are created.
struct CatalogoLista {
    BenchDatabase database{[] {
        SqfliteSchema schema = AppSchema::application();
        schema.completeNewFile = false;
        return schema;
    }()};
    QStringList ids;
    int codigos = 0;

    CatalogoLista() {
        DateTimeUtils::pinSystemTimeZone();
        const QStringList nomes = {"Café", "Pão", "Açúcar", "Feijão", "Maçã", "Limão", "Pêssego",
                                   "Coração", "Atum", "Óleo", "Macarrão", "Água", "Sabão", "Grão"};
        const QStringList marcas = {"São João", "Nossa Senhora", "Ouro Fino", "Três Corações", "Bom Preço", "Única"};
        CatalogoBenchWriter escritor;
        escritor.produtos = kProdutosLista;
        escritor.cadaSegundoCodigo = kCadaSegundoCodigo;
        escritor.descricao = [&nomes, &marcas](int i) {
            return QStringLiteral("%1 %2 %3g nº %4")
                .arg(nomes[i % nomes.size()], marcas[(i / 7) % marcas.size()])
                .arg(100 + i % 900)
                .arg(i);
        };
        const CatalogoBenchWriter::Escrito escrito = escritor.escrever();
        ids = escrito.ids;
        codigos = escrito.codigos;
    }

    // The real list page at a counter's size, its rows loaded, made once and gone before the
    // database; and the folded descriptions the reference loop reads.
    struct Pagina {
        std::unique_ptr<ProdutoBuscaPage> page;
        QList<QString> descricoes;
    };
    Pagina& pagina();

    static CatalogoLista& get() { return SharedFixture::get<CatalogoLista>(); }

private:
    std::unique_ptr<Pagina> pagina_;
};

std::shared_ptr<ProdutoService> servico() {
    return std::make_shared<ProdutoService>(std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr, nullptr, nullptr);
}

CatalogoLista::Pagina& CatalogoLista::pagina() {
    if (pagina_) return *pagina_;
    pagina_ = std::make_unique<Pagina>();
    auto controller = std::make_shared<ProdutoBuscaController>(servico());
    pagina_->page = std::make_unique<ProdutoBuscaPage>(
        controller, std::make_shared<ProdFotoService>(std::make_shared<ProdFotoRepositoryLocal>(), nullptr),
        ProdutoBuscaPage::Opcoes{});
    ProdutoBuscaPage& page = *pagina_->page;
    page.resize(1366, 768);
    page.show();
    if (!QTest::qWaitFor([&page] { return page.view()->model()->rowCount() == kProdutosLista; }, 600000)) std::abort();
    for (const ProdutoDto& p : page.items()) pagina_->descricoes.append(removerAcentos(p.descricao).toLower());
    return *pagina_;
}

// The same products and barcodes read plainly, as the reference reads them.
const char* kSelectSimples =
    "SELECT p.*, b.codigo_barra FROM produto p LEFT JOIN prod_cod_barras b ON b.id_produto = p.id_produto "
    "AND b.data_hora_deletado IS NULL WHERE p.data_hora_deletado IS NULL";

QList<SqlRow> selectSimples() { return SQFLiteHelper().getDb()->rawQuery(QString::fromLatin1(kSelectSimples)); }

void BM_ProdutoListaAbrir(benchmark::State& state) {
    CatalogoLista& c = CatalogoLista::get();
    ProdutoBuscaController controller(servico());
    double nosso = 0;
    double referencia = 0;
    qsizetype lidos = 0;
    for (auto _ : state) {
        const auto inicio = SteadyClock::now();
        const QList<ProdutoDto> produtos = controller.fetch();
        const SearchIndex indice = controller.preparedSearch()->index(controller.preparedSearch()->keysOf(produtos));
        const double s = segundosDesde(inicio);
        nosso += s;
        state.SetIterationTime(s);
        lidos = produtos.size();
        benchmark::DoNotOptimize(indice);

        const auto inicioReferencia = SteadyClock::now();
        const QList<SqlRow> linhas = selectSimples();
        QList<QString> chaves;
        chaves.reserve(linhas.size());
        for (const SqlRow& linha : linhas) chaves.append(removerAcentos(linha["descricao"].toString().toLower()));
        std::sort(chaves.begin(), chaves.end());
        referencia += segundosDesde(inicioReferencia);
        benchmark::DoNotOptimize(chaves);
    }
    if (lidos != kProdutosLista) state.SkipWithError("products missing");
    state.counters["produtos"] = double(lidos);
    state.counters["codigos"] = double(c.codigos);
    state.counters["ref_ms"] = referencia * 1e3 / double(state.iterations());
    state.counters["ratio"] = referencia > 0 ? nosso / referencia : 0;
}
BENCHMARK(BM_ProdutoListaAbrir)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_ProdutoListaTecla(benchmark::State& state, const char* texto) {
    ProdutoBuscaPage& page = *CatalogoLista::get().pagina().page;
    const QString digitado = QString::fromUtf8(texto);
    int linhas = 0;
    for (auto _ : state) {
        page.search(digitado);
        page.view()->viewport()->repaint();
        linhas = page.view()->model()->rowCount();
        benchmark::DoNotOptimize(linhas);
    }
    state.counters["rows"] = linhas;
    page.search(QString());
}

// As default_list_keystroke_bench.cpp's reference: a plain loop over the prepared strings.
void BM_ProdutoListaTeclaLacoSimples(benchmark::State& state, const char* texto) {
    const QList<QString>& descricoes = CatalogoLista::get().pagina().descricoes;
    const QString digitado = removerAcentos(QString::fromUtf8(texto)).toLower();
    qsizetype achados = 0;
    for (auto _ : state) {
        QList<qsizetype> linhas;
        linhas.reserve(descricoes.size());
        for (qsizetype i = 0; i < descricoes.size(); ++i) {
            if (descricoes[i].contains(digitado)) linhas.append(i);
        }
        achados = linhas.size();
        benchmark::DoNotOptimize(achados);
    }
    state.counters["rows"] = double(achados);
}

void BM_ProdutoSelecionarCarregar(benchmark::State& state) {
    CatalogoLista& c = CatalogoLista::get();
    auto service = servico();
    ProdutosSelecionar marcados;
    for (int i = 0; i < 50; ++i) {
        ProdutoDto p;
        p.base = BaseDtoFields{c.ids[i * (kProdutosLista / 50)], {}, {}, {}};
        marcados.append(std::make_shared<ProdutoSelecionarStore>(p, true, true));
    }
    double nosso = 0;
    double referencia = 0;
    qsizetype marcadas = 0;
    for (auto _ : state) {
        ProdutoSelecionarController controller(service);
        controller.incluirProdutosCompostos = true;
        const auto inicio = SteadyClock::now();
        bool fim = false;
        [](ProdutoSelecionarController& ctl, ProdutosSelecionar m, bool& f) -> QCoro::Task<> {
            co_await ctl.load(std::move(m));
            f = true;
        }(controller, marcados, fim);
        if (!QTest::qWaitFor([&fim] { return fim; }, 600000)) std::abort();
        const double s = segundosDesde(inicio);
        nosso += s;
        state.SetIterationTime(s);
        marcadas = std::count_if(controller.produtos().cbegin(), controller.produtos().cend(),
                                 [](const auto& l) { return l->selecionado(); });

        const auto inicioReferencia = SteadyClock::now();
        const QList<SqlRow> linhas = selectSimples();
        QHash<QString, qsizetype> porId;
        porId.reserve(linhas.size());
        for (qsizetype i = 0; i < linhas.size(); ++i) porId.insert(linhas[i]["id_produto"].toString(), i);
        qsizetype achados = 0;
        for (const auto& m : marcados) achados += porId.contains(m->produto.base->id);
        referencia += segundosDesde(inicioReferencia);
        benchmark::DoNotOptimize(achados);
    }
    if (marcadas != 50) state.SkipWithError("pre-ticks missing");
    state.counters["ref_ms"] = referencia * 1e3 / double(state.iterations());
    state.counters["ratio"] = referencia > 0 ? nosso / referencia : 0;
}
BENCHMARK(BM_ProdutoSelecionarCarregar)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_CAPTURE(BM_ProdutoListaTecla, first_letter, "c")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProdutoListaTeclaLacoSimples, first_letter, "c")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProdutoListaTecla, word, "acucar")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProdutoListaTeclaLacoSimples, word, "acucar")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProdutoListaTecla, two_words, "cafe sao")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProdutoListaTeclaLacoSimples, two_words, "cafe sao")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProdutoListaTecla, barcode, "7890000150000")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProdutoListaTecla, cleared, "")->Unit(benchmark::kMillisecond);
