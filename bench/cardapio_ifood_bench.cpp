// The marketplace menu screen over a catalogue of 50,000 products (one in six with a second
// barcode, one in three sold on the marketplace) on a real file of the application's schema and
// triggers, each beside its reference in the same run:
// - opening the screen's list (the read on a worker, the sort by folded description, the
//   search keys and the rows ticked by each product's marketplace flag, back on the interface
//   thread) against a plain SELECT of the same rows with their barcodes and a std::sort of their
//   folded descriptions (goal ratio <= 2);
// - one keystroke in the open screen's search, the list redrawn (goal under 16 ms), beside the
//   plain loop of default_list_keystroke_bench.cpp over the same folded descriptions.
#include <benchmark/benchmark.h>

#include <QLineEdit>
#include <QTest>
#include <chrono>

#include "app/modules/integracoes/delivery/submodules/ifood/cardapio/pages/cardapio_ifood_page.h"
#include "app/modules/produto/pages/busca/selecionar/produto_selecionar_controller.h"
#include "app/modules/produto/pages/busca/selecionar/produto_selecionar_page.h"
#include "app/modules/produto/services/produto_service.h"
#include "app/shared/components/app_bar/search_bar_widget.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "bench/bench_database.h"
#include "bench/catalogo_bench_writer.h"
#include "bench/shared_fixture.h"
#include "pkg_utils/extensions/string_extension.h"

namespace {


double segundosDesdeCardapio(std::chrono::steady_clock::time_point inicio) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
}

constexpr int kProdutosCardapio = 50000;

std::shared_ptr<ProdutoService> servicoCardapio() {
    return std::make_shared<ProdutoService>(std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr, nullptr, nullptr);
}

// The catalogue, and the real screen at a counter's size with its rows loaded, made once.
struct CatalogoCardapio {
    BenchDatabase database{[] {
        SqfliteSchema schema = AppSchema::application();
        schema.completeNewFile = false;
        return schema;
    }()};
    std::unique_ptr<QWidget> page;
    DefaultListView* view = nullptr;
    QList<QString> descricoes;

    CatalogoCardapio() {
        const QStringList nomes = {"Pizza", "Esfiha", "Açaí", "Pastel", "Coxinha", "Pão de queijo", "Suco",
                                   "Refrigerante", "Hambúrguer", "Misto", "Tapioca", "Água"};
        const QStringList sabores = {"Calabresa", "Frango com Catupiry", "Marguerita", "Carne-seca", "Palmito", "Limão"};
        CatalogoBenchWriter escritor;
        escritor.produtos = kProdutosCardapio;
        escritor.cadaSegundoCodigo = 6;
        escritor.descricao = [&nomes, &sabores](int i) {
            return QStringLiteral("%1 %2 nº %3").arg(nomes[i % nomes.size()], sabores[(i / 5) % sabores.size()]).arg(i);
        };
        escritor.escrever();
        SQFLiteHelper().getDb()->execute(QStringLiteral("UPDATE produto SET vendido_no_ifood = (rowid % 3 = 0)"));
    }

    QWidget& pagina() {
        if (page) return *page;
        page.reset(CardapioIFoodPage::criar(std::make_shared<CardapioIFoodController>(CardapioIFoodController::Servicos{}),
                                            servicoCardapio()));
        view = qobject_cast<ProdutoSelecionarPage*>(page.get())->view();
        page->resize(1366, 768);
        page->show();
        if (!QTest::qWaitFor([this] { return view->model()->rowCount() == kProdutosCardapio; }, 600000)) std::abort();
        for (qsizetype i = 0; i < kProdutosCardapio; ++i)
            descricoes.append(removerAcentos(view->model()->index(int(i), 0).data(Qt::DisplayRole).toString()).toLower());
        return *page;
    }

    static CatalogoCardapio& get() { return SharedFixture::get<CatalogoCardapio>(); }
};

// The opening of the screen's list: what its controller does from the read to the ticked rows.
void BM_CardapioIFoodCarregar(benchmark::State& state) {
    CatalogoCardapio::get();
    auto service = servicoCardapio();
    double nosso = 0;
    double referencia = 0;
    qsizetype marcadas = 0;
    for (auto _ : state) {
        ProdutoSelecionarController controller(service);
        controller.incluirProdutosCompostos = true;
        controller.marcadoPorProduto = [](const ProdutoDto& p) { return p.vendidoNoIFood; };
        const auto inicio = std::chrono::steady_clock::now();
        bool fim = false;
        [](ProdutoSelecionarController& ctl, bool& f) -> QCoro::Task<> {
            co_await ctl.load({});
            f = true;
        }(controller, fim);
        if (!QTest::qWaitFor([&fim] { return fim; }, 600000)) std::abort();
        const double s = segundosDesdeCardapio(inicio);
        nosso += s;
        state.SetIterationTime(s);
        marcadas = std::count_if(controller.produtos().cbegin(), controller.produtos().cend(),
                                 [](const auto& l) { return l->selecionado(); });

        const auto inicioReferencia = std::chrono::steady_clock::now();
        const QList<SqlRow> linhas = SQFLiteHelper().getDb()->rawQuery(QStringLiteral(
            "SELECT p.*, b.codigo_barra FROM produto p LEFT JOIN prod_cod_barras b ON b.id_produto = p.id_produto "
            "AND b.data_hora_deletado IS NULL WHERE p.data_hora_deletado IS NULL"));
        QList<QString> chaves;
        chaves.reserve(linhas.size());
        for (const SqlRow& linha : linhas) chaves.append(removerAcentos(linha["descricao"].toString().toLower()));
        std::sort(chaves.begin(), chaves.end());
        referencia += segundosDesdeCardapio(inicioReferencia);
        benchmark::DoNotOptimize(chaves);
    }
    if (marcadas != kProdutosCardapio / 3) state.SkipWithError("ticks missing");
    state.counters["produtos"] = double(kProdutosCardapio);
    state.counters["marcados"] = double(marcadas);
    state.counters["ref_ms"] = referencia * 1e3 / double(state.iterations());
    state.counters["ratio"] = referencia > 0 ? nosso / referencia : 0;
}
BENCHMARK(BM_CardapioIFoodCarregar)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// One keystroke as the operator types it: the text arrives from the field, the rows are
// filtered and the list is drawn. The field is cleared between rounds, untimed.
void BM_CardapioIFoodTecla(benchmark::State& state, const char* texto) {
    CatalogoCardapio& c = CatalogoCardapio::get();
    QLineEdit* campo = c.pagina().findChild<SearchBarWidget*>()->field();
    const QString digitado = QString::fromUtf8(texto);
    int linhas = 0;
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        campo->setText(digitado);
        c.view->viewport()->repaint();
        state.SetIterationTime(segundosDesdeCardapio(inicio));
        linhas = c.view->model()->rowCount();
        campo->setText(QString());
    }
    state.counters["rows"] = linhas;
}

void BM_CardapioIFoodTeclaLacoSimples(benchmark::State& state, const char* texto) {
    CatalogoCardapio& c = CatalogoCardapio::get();
    c.pagina();
    const QList<QString>& descricoes = c.descricoes;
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

}  // namespace

BENCHMARK_CAPTURE(BM_CardapioIFoodTecla, first_letter, "p")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CardapioIFoodTeclaLacoSimples, first_letter, "p")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CardapioIFoodTecla, two_words, "acai limao")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CardapioIFoodTecla, barcode, "7890000025000")->UseManualTime()->Unit(benchmark::kMillisecond);
