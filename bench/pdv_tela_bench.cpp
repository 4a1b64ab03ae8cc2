// The sale screen's lists at a counter's size, each beside its reference in the same run:
// - the product grid rebuilt after a 500-hit filter over 50,000 products (the model given the
//   hits, the grid laid out and painted), against a bare list model reset with the same rows
//   (goal: under 16 ms);
// - one key on a 200-line sale (a line's quantity changes) to the summary repainted (lines and
//   totals), against the same repaint without the change (goal: under 16 ms);
// - the memory of scrolling a grid of 2,000 products with photos from top to bottom: the
//   process's resident size and the photo controllers alive before and after, against the same
//   scroll with no photos stored.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStringListModel>
#include <QTest>
#include <sqlite3.h>

#include "app/modules/pdv/components/pdv_valores_widget.h"
#include "app/modules/pdv/components/produtos_pdv_model.h"
#include "app/modules/pdv/components/produtos_pdv_view.h"
#include "app/modules/pdv/components/resumo_venda_delegate.h"
#include "app/modules/pdv/components/resumo_venda_model.h"
#include "app/modules/pdv/submodules/venda/stores/venda_store.h"
#include "app/modules/produto/submodules/prod_foto/services/prod_foto_service.h"
#include "app/shared/dtos/uuid.h"
#include "bench/bench_database.h"
#include "bench/shared_fixture.h"

namespace {

// A window that is never shown on screen paints nothing, and the figures would time no painting.
void esperarExposta(QWidget& janela) {
    if (!QTest::qWaitForWindowExposed(&janela)) qWarning("window never exposed: the figures cover no painting");
}

// Every value comes from the index, so each run gets the same products: product 1234 is "p1234",
// with 434g in its description (100 + 334), price 35.5 and stock 34. One const unit object is
// shared by them all. The ids matter to the scroll benchmark too, which stores its photos under
// these same "p0", "p1" and so on.
QList<ProdutoPdv> catalogoTela(int n) {
    QList<ProdutoPdv> produtos;
    produtos.reserve(n);
    ProdUnidadeDto un;
    un.descricao = QStringLiteral("UN");
    const auto unidade = std::make_shared<const ProdUnidadeDto>(un);
    for (int i = 0; i < n; ++i) {
        auto p = std::make_shared<ProdutoPdvDto>();
        p->id = QStringLiteral("p%1").arg(i);
        p->descricao = QStringLiteral("Produto de mercearia número %1 pacote %2g").arg(i).arg(100 + i % 900);
        p->unidade = unidade;
        p->precoVenda = 1.5 + i % 100;
        p->qtdEstoque = i % 50;
        produtos << p;
    }
    return produtos;
}

// The line is the label, padding, a number and "kB": mid(6) drops the label, trimmed() the
// padding, and the first word left is the number. The file is read whole because /proc files
// report a size of 0, which makes a loop on atEnd() stop at once. Returns 0 when the file can't be
// opened or has no such line.
long residenteKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& linha : status.readAll().split('\n'))
        if (linha.startsWith("VmRSS:")) return linha.mid(6).trimmed().split(' ').first().toLong();
    return 0;
}

// The grid of the product pane over 50,000 products, two filters of 500 hits taking turns.
struct Grade {
    // Has to stay declared first: the constructor's body picks the two filters out of it.
    QList<ProdutoPdv> todos = catalogoTela(50000);
    QList<ProdutoPdv> filtros[2];
    QStringList textos[2];
    ProdutosPdvView view{nullptr};
    QListView bare;
    QStringListModel bareModel;
    Grade() {
        for (int f = 0; f < 2; ++f)
            for (int i = 0; i < 500; ++i) {
                // Hits are spread 37 products apart. Filter 0 runs from product 0 to 18,463 and
                // filter 1 from 20,000 to 38,463, so both stay inside the 50,000 and have no
                // product in common.
                filtros[f] << todos[f * 20000 + i * 37];
                // The bare list gets the descriptions of the very same hits, in the same order, so
                // both sides show the same 500 texts.
                textos[f] << filtros[f].last()->descricao;
            }
        view.resize(750, 680);
        view.show();
        bare.setModel(&bareModel);
        bare.resize(750, 680);
        bare.show();
        esperarExposta(view);
    }
    static Grade& get() { return SharedFixture::get<Grade>(); }
};

void BM_GradeAposFiltro500Em50000(benchmark::State& state) {
    Grade& g = Grade::get();
    int i = 0;
    for (auto _ : state) {
        // Taking turns between two filters with no common product makes each pass replace every
        // row; handing over one list again and again could be cheaper than a real filter.
        g.view.produtosModel()->setProdutos(g.filtros[i++ % 2]);
        // Qt puts off an item view's layout and paints on a later event. Calling doItemsLayout()
        // and then repaint() does both now, inside the measured pass; with update() the painting
        // would fall outside it.
        g.view.doItemsLayout();
        g.view.viewport()->repaint();
    }
    // Read after the loop, so they cost the figure nothing. They show that the grid held 500 rows
    // and in how many columns it laid them out.
    state.counters["linhas"] = g.view.produtosModel()->rowCount();
    state.counters["colunas"] = g.view.colunasAtuais();
}

void BM_ReferenciaResetModeloSimples500(benchmark::State& state) {
    Grade& g = Grade::get();
    int i = 0;
    for (auto _ : state) {
        // The same three steps as the grid's benchmark, on the same fixture and at the same widget
        // size, so the difference is what the grid's own model and painting add.
        g.bareModel.setStringList(g.textos[i++ % 2]);
        g.bare.doItemsLayout();
        g.bare.viewport()->repaint();
    }
    state.counters["linhas"] = g.bareModel.rowCount();
}

// The summary's list and totals over a sale of 200 lines.
struct Resumo {
    std::shared_ptr<VendaStore> venda = std::make_shared<VendaStore>();
    ResumoVendaModel model;
    ResumoVendaDelegate delegate;
    QListView view;
    PdvValoresWidget valores{nullptr, false};
    Resumo() {
        VendaItemStores itens;
        for (int i = 0; i < 200; ++i) {
            VendaItemStore::Campos c;
            c.base = BaseStoreFields(QStringLiteral("i%1").arg(i));
            c.descricao = QStringLiteral("Produto da linha %1").arg(i);
            c.descricaoUnidade = QStringLiteral("UN");
            c.valorUnitario = 2.5 + i % 10;
            c.qtd = 1 + i % 3;
            c.observacao = i % 5 == 0 ? QStringLiteral("sem cebola") : QString();
            itens << std::make_shared<VendaItemStore>(c);
        }
        // The sale is filled before the model and the totals are given it, so both start from the
        // complete 200 lines.
        venda->setItens(itens);
        model.setVenda(venda, false);
        view.setModel(&model);
        view.setItemDelegate(&delegate);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.resize(600, 560);
        view.show();
        valores.setVenda(venda);
        valores.show();
        esperarExposta(view);
        // The key benchmark changes the last line. Scrolled to the bottom, that line is in the
        // viewport and its new quantity is really painted; from the top only unchanged lines would
        // be.
        view.scrollToBottom();
    }
    // What a change has posted is delivered first, so the layout and the two paints that follow
    // work on the new state. The reference calls this same method, which leaves the change itself,
    // and what it sets off, as the only difference between the two benchmarks.
    void repintar() {
        QApplication::sendPostedEvents();
        view.doItemsLayout();
        view.viewport()->repaint();
        valores.repaint();
    }
    static Resumo& get() { return SharedFixture::get<Resumo>(); }
};

void BM_ResumoTeclaEm200Linhas(benchmark::State& state) {
    Resumo& r = Resumo::get();
    const auto ultima = r.venda->itens().last();
    double qtd = 1;
    for (auto _ : state) {
        // The quantity goes 2, 3, 4, 5, 6, 1, 2 and so on: two passes in a row never set the same
        // value, which a store could treat as no change.
        ultima->setQtd(qtd = qtd > 5 ? 1 : qtd + 1);
        r.repintar();
    }
    state.counters["linhas"] = r.model.rowCount();
}

void BM_ReferenciaResumoSoRepintado(benchmark::State& state) {
    Resumo& r = Resumo::get();
    for (auto _ : state) r.repintar();
    state.counters["linhas"] = r.model.rowCount();
}

// 2,000 products, with a 640×480 JPEG each or none, on a real file; the grid scrolled from top
// to bottom a screen at a time.
void rolarGradeComFotos(benchmark::State& state, bool comFotos) {
    const QList<ProdutoPdv> produtos = catalogoTela(2000);
    SqfliteSchema schema = AppSchema::application();
    schema.completeNewFile = false;
    BenchDatabase database(schema);
    auto db = SQFLiteHelper().getDb();
    if (comFotos) {
        QImage imagem(640, 480, QImage::Format_RGB32);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        buffer.open(QIODevice::WriteOnly);
        // The unit, group and subgroup are borrowed from rows the new database already holds.
        // first() needs a row to be there, so the schema has to bring at least one of each.
        const QString unidade = db->rawQuery("SELECT id_prod_unidade FROM prod_unidade LIMIT 1").first().first().toString();
        const SqlRow ids = db->rawQuery("SELECT id_prod_grupo, id_prod_subgrupo FROM prod_subgrupo LIMIT 1").first();
        // From here to the end of the block the raw handle is used under the lock; the helper's
        // own queries above are finished by then.
        auto guard = db->lock();
        sqlite3* h = db->handle();
        // One transaction for the 4,000 inserts, instead of a commit to the file for each of them.
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* produto = nullptr;
        sqlite3_prepare_v2(h,
                           "INSERT INTO produto (id_produto, data_hora_criado, descricao, id_prod_unidade, id_prod_subgrupo, "
                           "id_prod_grupo, preco_venda, qtd_estoque, origem_mercadoria, codigo_produto, cst_icms) "
                           "VALUES (?, '2025-01-01T10:00:00.000', 'p', ?, ?, ?, 1, 1, 0, ?, '102')",
                           -1, &produto, nullptr);
        sqlite3_stmt* foto = nullptr;
        sqlite3_prepare_v2(h,
                           "INSERT INTO prod_foto (id_prod_foto, data_hora_criado, id_produto, foto, principal) "
                           "VALUES (?, '2025-01-01T10:00:00.000', ?, ?, 1)",
                           -1, &foto, nullptr);
        // The subgroup is bound before the group, as the INSERT names its columns in that order.
        const QByteArray u = unidade.toUtf8(), g = ids["id_prod_grupo"].toString().toUtf8(),
                         s = ids["id_prod_subgrupo"].toString().toUtf8();
        for (int i = 0; i < produtos.size(); ++i) {
            // The hue changes with each product and repeats after 360. A plain colour makes a
            // small JPEG, but decoded at full size in 32 bits it takes 640 × 480 × 4 = 1,228,800
            // bytes, so keeping all 2,000 would show as about 2.4 GB.
            imagem.fill(QColor::fromHsv(i % 360, 160, 220));
            // The buffer stays open over the same array. Without clear() a shorter JPEG would keep
            // the tail of the one before; without seek(0) the next would be written from where the
            // last one ended.
            jpeg.clear();
            buffer.seek(0);
            imagem.save(&buffer, "JPG", 85);
            const QByteArray id = produtos[i]->id.toUtf8();
            // SQLITE_TRANSIENT makes SQLite take its own copy: a reset keeps the bindings, while
            // the arrays made in the loop end with each turn.
            sqlite3_bind_text(produto, 1, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(produto, 2, u.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(produto, 3, s.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(produto, 4, g.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(produto, 5, i + 1);
            sqlite3_step(produto);
            sqlite3_reset(produto);
            const QByteArray idFoto = Uuid::v1().toUtf8();
            sqlite3_bind_text(foto, 1, idFoto.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(foto, 2, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_blob(foto, 3, jpeg.constData(), static_cast<int>(jpeg.size()), SQLITE_TRANSIENT);
            sqlite3_step(foto);
            sqlite3_reset(foto);
        }
        sqlite3_finalize(produto);
        sqlite3_finalize(foto);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    }
    auto servico = std::make_shared<ProdFotoService>(std::make_shared<ProdFotoRepositoryLocal>(), nullptr);
    long antes = 0, depois = 0;
    int vivas = 0;
    for (auto _ : state) {
        ProdutosPdvView view(servico);
        view.resize(750, 680);
        view.show();
        view.produtosModel()->setProdutos(produtos);
        esperarExposta(view);
        // Read once the window is up with its products, so creating the view and filling the model
        // stay out of the difference with the second reading.
        antes = residenteKb();
        QScrollBar* barra = view.verticalScrollBar();
        // One viewport height at a time, so each screen is painted once on the way down. The
        // height must be above 0 for the loop to end. The maximum is read again each turn, as the
        // wait below runs events that may change the layout.
        for (int y = 0; y <= barra->maximum(); y += view.viewport()->height()) {
            barra->setValue(y);
            view.viewport()->repaint();
            // The photos decoded on the workers come back and are painted.
            QTest::qWait(1);
        }
        // Gives the photos still being decoded time to arrive, and the repaint shows them, before
        // the memory is read. These waits are in the measured time as well, so the counters are
        // the result here, not the milliseconds.
        QTest::qWait(50);
        view.viewport()->repaint();
        depois = residenteKb();
        // Has to be asked while the view exists; it is destroyed at the end of the pass.
        vivas = view.fotosVivas();
    }
    state.counters["rss_antes_kb"] = static_cast<double>(antes);
    state.counters["rss_depois_kb"] = static_cast<double>(depois);
    state.counters["fotos_vivas"] = vivas;
}

void BM_RolarGrade2000ComFotos(benchmark::State& state) { rolarGradeComFotos(state, true); }
void BM_ReferenciaRolarGrade2000SemFotos(benchmark::State& state) { rolarGradeComFotos(state, false); }

}  // namespace

BENCHMARK(BM_GradeAposFiltro500Em50000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenciaResetModeloSimples500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResumoTeclaEm200Linhas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReferenciaResumoSoRepintado)->Unit(benchmark::kMillisecond);
// A fixed count also spares the trial runs the library makes to choose one, each of which would
// store the 2,000 photos again.
BENCHMARK(BM_RolarGrade2000ComFotos)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReferenciaRolarGrade2000SemFotos)->Unit(benchmark::kMillisecond)->Iterations(1);
