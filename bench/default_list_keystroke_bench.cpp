// One keystroke in a list page's search: the page filters its records and resets its model,
// and the view lays out and paints the rows on screen. Over the 5,571 cities of a freshly
// created database (their real controller), and over 300,000 product-like records. The goal
// is under 16 ms a keystroke at 300,000 (one frame). The reference, in the same run, is a
// plain loop over the same prepared strings collecting the positions of the records one of
// whose strings holds the text.
#include <benchmark/benchmark.h>

#include <QTest>

#include "app/modules/cidade/pages/busca/cidade_busca_controller.h"
#include "app/modules/cidade/repositories/cidade_repository_local.h"
#include "app/modules/cidade/services/cidade_service.h"
#include "app/shared/components/default_list/default_list.h"
#include "app/shared/components/default_list/default_list_view.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "bench/bench_database.h"
#include "bench/plain_search_loop.h"
#include "bench/shared_fixture.h"
#include "pkg_utils/extensions/string_extension.h"

namespace {

// Times page.search(text) followed by a forced repaint, on two list pages built before the timed
// loop starts. Cidades and Produtos each open a page, wait for its first rows and then take the
// prepared strings of that page's own items, so the plain loop scans what the page's search
// prepares. keystroke runs the page side and plainSearchLoop the reference side. The pages are
// shared between benchmarks, so keystroke clears the search once its loop ends. folded strips
// accents and case from both records and typed text, which is how "acucar" meets "Açúcar".
QString folded(const QString& text) { return removerAcentos(text).toLower(); }

struct ProdutoLinha : IBaseDto {
    QString descricao;
    QString codigoBarras;
    QString referencia;
    double preco = 0;
};

// A catalogue of products named as a grocer's are, with diacritics, barcodes and references.
QList<ProdutoLinha> catalogoLinhas(int count) {
    // There are 14 names and 6 brands, and the brand moves on every 7 records, so the pairs repeat
    // every 42. The first seven names meet only brands 0, 2 and 4, and the last seven only 1, 3
    // and 5. The benchmark texts depend on this order: "Café São João" occurs at 0, 42, 84 and so
    // on.
    const QStringList nomes = {"Café", "Pão", "Açúcar", "Feijão", "Maçã", "Limão", "Pêssego",
                               "Coração", "Atum", "Óleo", "Macarrão", "Água", "Sabão", "Grão"};
    const QStringList marcas = {"São João", "Nossa Senhora", "Ouro Fino", "Três Corações", "Bom Preço", "Única"};
    QList<ProdutoLinha> produtos;
    produtos.reserve(count);
    for (int i = 0; i < count; ++i) {
        ProdutoLinha p;
        // base has to hold a value before the id is written through it.
        p.base = BaseDtoFields{};
        p.base->id = QString::number(i);
        // The two strings go in through one arg call, and the later calls fill %3 and then %4.
        // Record 7 becomes "Coração Nossa Senhora 107g nº 7".
        p.descricao = QStringLiteral("%1 %2 %3g nº %4")
                          .arg(nomes[i % nomes.size()], marcas[(i / 7) % marcas.size()])
                          .arg(100 + i % 900)
                          .arg(i);
        p.codigoBarras = QString::number(7891000000000LL + i);
        // Padded to six digits, enough for every index below 300,000: 42 gives "REF-000042".
        p.referencia = QStringLiteral("REF-%1").arg(i, 6, 10, QLatin1Char('0'));
        p.preco = 1.5 + i % 100;
        produtos << p;
    }
    return produtos;
}

// Products by description, barcode or reference.
class ProdutoListController : public IDefaultListController<ProdutoLinha> {
public:
    explicit ProdutoListController(QList<ProdutoLinha> produtos) : produtos_(std::move(produtos)) {}
    QList<ProdutoLinha> fetch() override { return produtos_; }
    // Filters with the same preparation that preparedSearch hands out, so both ways of searching
    // agree on what matches.
    QList<ProdutoLinha> where(const QList<ProdutoLinha>& records, const QString& text) const override {
        return search().filter(records, text);
    }
    // Left empty, so records keep their generated order and no sorting cost enters the keystroke.
    void sort(QList<ProdutoLinha>&) const override {}
    void onTap(const ProdutoLinha&) override {}
    void addItem() override {}
    std::optional<PreparedSearch<ProdutoLinha>> preparedSearch() const override { return search(); }

private:
    // Pairs two functions: one turns a record into its searchable strings, the other turns the
    // typed text into the wanted strings. Neither uses the controller's state, so the search can
    // be rebuilt at each call.
    static PreparedSearch<ProdutoLinha> search() {
        // The three texts in one column, a line each: one scan finds a text in any of them.
        return {[](const ProdutoLinha& p) {
                    // The line breaks keep a text without one from matching across two fields,
                    // such as the end of a barcode and the start of a reference. The reference is
                    // lowercased because the typed text is too: "REF-000042" is found as
                    // "ref-000042".
                    return QStringList{folded(p.descricao) + QLatin1Char('\n') + p.codigoBarras + QLatin1Char('\n') +
                                       p.referencia.toLower()};
                },
                [](const QString& text) -> std::optional<QStringList> {
                    const QString wanted = folded(StringExtension::trim(text));
                    // Empty text, or text that trims to nothing, yields no wanted strings at all
                    // rather than one empty string.
                    if (wanted.isEmpty()) return std::nullopt;
                    return QStringList{wanted};
                }};
    }
    QList<ProdutoLinha> produtos_;
};

// A list page shown at a counter's size, its records loaded.
template <class T>
std::unique_ptr<DefaultList<T>> openList(std::shared_ptr<IDefaultListController<T>> controller,
                                         typename DefaultList<T>::ItemBuilder builder) {
    auto page = std::make_unique<DefaultList<T>>(std::move(controller), std::move(builder), false, QStringLiteral("Lista"));
    // The size bounds how many rows a repaint has to draw, so changing it changes the measured
    // time.
    page->resize(1366, 768);
    page->show();
    // Runs the event loop until the model has a row, for up to 60 seconds. Without rows the
    // timings would mean nothing, so the process aborts.
    if (!QTest::qWaitFor([&page] { return page->view()->model()->rowCount() > 0; }, 60000)) std::abort();
    return page;
}

// Each iteration searches for the same text again. The row count is read after painting and
// reported, which shows how many records the timing covers.
template <class T>
void keystroke(benchmark::State& state, DefaultList<T>& page, const QString& text) {
    int rows = 0;
    for (auto _ : state) {
        page.search(text);
        // repaint paints before it returns, whereas update would only queue the painting for a
        // later event-loop pass, outside the measurement.
        page.view()->viewport()->repaint();
        rows = page.view()->model()->rowCount();
        benchmark::DoNotOptimize(rows);
    }
    state.counters["rows"] = rows;
    // The next benchmark on this page must start from the full list; this runs after the loop and
    // is not timed.
    page.search(QString());
}

// The database is declared before the page, so it is constructed first and destroyed last, and the
// page never outlives it.
struct Cidades {
    BenchDatabase database;
    std::unique_ptr<DefaultList<CidadeDto>> page;
    QList<QStringList> keys;
    Cidades() {
        SQFLiteHelper().getDb();
        auto controller = std::make_shared<cidade_busca_page::CidadeBuscaController>(
            std::make_shared<CidadeService>(std::make_shared<CidadeRepositoryLocal>()));
        page = openList<CidadeDto>(controller, [](const CidadeDto& c) {
            return DefaultListItem<CidadeDto>{{c.descricao, c.siglaEstado}, c, QString()};
        });
        // Taken only after openList has returned, when the page has items. The controller must
        // return a prepared search here, as the optional is dereferenced unchecked.
        keys = controller->preparedSearch()->keysOf(page->items());
    }
    static Cidades& get() { return SharedFixture::get<Cidades>(); }
};

struct Produtos {
    std::unique_ptr<DefaultList<ProdutoLinha>> page;
    QList<QStringList> keys;
    Produtos() {
        auto controller = std::make_shared<ProdutoListController>(catalogoLinhas(300000));
        page = openList<ProdutoLinha>(controller, [](const ProdutoLinha& p) {
            return DefaultListItem<ProdutoLinha>{{p.descricao, p.codigoBarras}, p, QString()};
        });
        keys = controller->preparedSearch()->keysOf(page->items());
    }
    static Produtos& get() { return SharedFixture::get<Produtos>(); }
};

void BM_CitiesKeystroke(benchmark::State& state, const char* text) {
    keystroke(state, *Cidades::get().page, QString::fromUtf8(text));
}
void BM_CitiesPlainLoop(benchmark::State& state, const char* text) {
    plainSearchLoop(state, Cidades::get().keys, QString::fromUtf8(text));
}
void BM_ProductsKeystroke(benchmark::State& state, const char* text) {
    keystroke(state, *Produtos::get().page, QString::fromUtf8(text));
}
void BM_ProductsPlainLoop(benchmark::State& state, const char* text) {
    plainSearchLoop(state, Produtos::get().keys, QString::fromUtf8(text));
}

}  // namespace

BENCHMARK_CAPTURE(BM_CitiesKeystroke, first_letter, "c")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CitiesPlainLoop, first_letter, "c")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CitiesKeystroke, word, "campo")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CitiesPlainLoop, word, "campo")->Unit(benchmark::kMillisecond);
// The emptied search box has no plain-loop partner, since there is no text to look for.
BENCHMARK_CAPTURE(BM_CitiesKeystroke, cleared, "")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProductsKeystroke, first_letter, "c")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProductsPlainLoop, first_letter, "c")->Unit(benchmark::kMillisecond);
// One name in 14 is "Açúcar", so 21,429 of the 300,000 descriptions hold this text.
BENCHMARK_CAPTURE(BM_ProductsKeystroke, word, "acucar")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProductsPlainLoop, word, "acucar")->Unit(benchmark::kMillisecond);
// Kept as one wanted string, space included, so the words must be adjacent: "Café São João", every
// 42nd record, 7,143 in all.
BENCHMARK_CAPTURE(BM_ProductsKeystroke, two_words, "cafe sao")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProductsPlainLoop, two_words, "cafe sao")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ProductsKeystroke, cleared, "")->Unit(benchmark::kMillisecond);
