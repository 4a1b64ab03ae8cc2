// The counter's product hot paths on a real file of the application's schema, catalogues of
// 5,000, 50,000 and 300,000 products with two barcodes each, each beside its reference in the
// same run:
// - loading the counter's products and the first filter, against a plain SELECT of the same
//   product and barcode rows (goal: under 1 s at 300,000);
// - one keystroke of the word search at 300,000, against the plain rule (fold every
//   description and test every word on each keystroke); the results of both are checked equal
//   on random queries before timing (goal: under 16 ms);
// - a barcode read to a new sale line at 300,000 (goal: under 1 ms), against the plain scan of
//   every loaded product's barcodes for the same code;
// - the interface thread's part of a reload at 300,000 (goal: under 16 ms), against the same
//   reload waiting until the previous catalogue is freed, as it waited when it freed it itself,
//   and beside the whole reload's wall time, read and sorted on a worker, against the same
//   reload read on the interface thread;
// - choosing a group at 300,000 (goal: under 16 ms), against the plain scan of every product;
// - the barcode index of 50,000 products sharing one code, against as many distinct codes.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThreadPool>
#include <ctime>
#include <random>
#include <sqlite3.h>

#include "app/app_controller.h"
#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/repositories/permissoes_repository_local.h"
#include "app/modules/administrativo/operadores/submodules/permissoes/services/permissoes_service.h"
#include "app/modules/app_config/repositories/app_config_default_uf_repository_local.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/pdv/components/produtos_pdv_model.h"
#include "app/modules/pdv/pdv_controller.h"
#include "app/modules/pdv/submodules/fechamento_caixa/services/fechamento_caixa_service.h"
#include "app/modules/pdv/submodules/venda/repositories/venda_repository_local.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/modules/produto/utils/busca_por_palavras.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "bench/bench_database.h"
#include "bench/shared_fixture.h"
#include "pkg_utils/utils/worker_pool.h"

namespace {

// The one clock of this file's benchmarks, made before any catalogue: the counter's search
// waits 300 ms on it, and the cash session it sells in was opened an hour before its start.
ManualClock& relogioDoBench();

void exec(sqlite3* db, const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string text = error ? error : "";
        sqlite3_free(error);
        throw std::runtime_error(text + " in " + sql);
    }
}

// Nothing is asked: a line of a unit without decimals never opens a dialog.
class SemDialogos : public IPdvDialogos {
public:
    QCoro::Task<std::optional<double>> informarQuantidade(std::shared_ptr<VendaItemStore>,
                                                          std::function<std::optional<QString>(double)>) override {
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<double>> confirmarQuantidade(double) override { co_return std::nullopt; }
    QCoro::Task<std::optional<double>> confirmarPrecoVenda(std::shared_ptr<VendaItemStore>) override { co_return std::nullopt; }
    QCoro::Task<double> pesando(std::function<QCoro::Task<double>()> leitura) override { co_return co_await leitura(); }
    QCoro::Task<OpcaoFalhaBalanca> falhaBalanca(const QString&) override { co_return OpcaoFalhaBalanca::nenhuma; }
};

const QStringList kNomes = {"Água Mineral", "Café Torrado", "Pão de Forma", "Açúcar Cristal", "Feijão Preto",
                            "Maçã Gala", "Limão Taiti", "Pêssego em Calda", "Óleo de Soja", "Macarrão Espaguete",
                            "Sabão em Pó", "Refrigerante Guaraná", "Biscoito Maisena", "Leite Integral"};
const QStringList kMarcas = {"São João", "Nossa Senhora", "Ouro Fino", "Três Corações", "Bom Preço", "Única"};

QString descricao(int i) {
    return QStringLiteral("%1 %2 %3g nº %4")
        .arg(kNomes[i % kNomes.size()], kMarcas[(i / 7) % kMarcas.size()])
        .arg(100 + i % 900)
        .arg(i);
}

// One catalogue file: products in ten groups, each with two barcodes, the company and an open
// cash session of this device, and a counter controller over them.
class Catalogo {
public:
    explicit Catalogo(int produtos) : produtos_(produtos) {
        SqfliteSchema schema = AppSchema::application();
        schema.completeNewFile = false;
        database_ = std::make_unique<BenchDatabase>(schema);
        auto db = SQFLiteHelper().getDb();
        const QString unidade = db->rawQuery("SELECT id_prod_unidade FROM prod_unidade WHERE descricao = 'UN'").first().first().toString();
        {
            auto guard = db->lock();
            sqlite3* h = db->handle();
            exec(h, "BEGIN");
            for (int g = 0; g < 10; ++g) {
                const std::string sql = "INSERT INTO prod_grupo (id_prod_grupo, data_hora_criado, descricao) VALUES ('g" +
                                        std::to_string(g) + "', '2025-01-01T10:00:00.000', 'Grupo " + std::to_string(g) +
                                        "'); INSERT INTO prod_subgrupo (id_prod_subgrupo, data_hora_criado, descricao, "
                                        "id_prod_grupo) VALUES ('s" + std::to_string(g) +
                                        "', '2025-01-01T10:00:00.000', 'Sub', 'g" + std::to_string(g) + "')";
                exec(h, sql.c_str());
            }
            sqlite3_stmt* produto = nullptr;
            sqlite3_prepare_v2(h,
                               "INSERT INTO produto (id_produto, data_hora_criado, descricao, id_prod_unidade, "
                               "id_prod_subgrupo, id_prod_grupo, preco_venda, qtd_estoque, origem_mercadoria, "
                               "codigo_produto, cst_icms) VALUES (?, '2025-01-01T10:00:00.000', ?, ?, ?, ?, 9.9, 10, 0, ?, '102')",
                               -1, &produto, nullptr);
            sqlite3_stmt* barras = nullptr;
            sqlite3_prepare_v2(h,
                               "INSERT INTO prod_cod_barras (id_prod_cod_barras, data_hora_criado, codigo_barra, id_produto) "
                               "VALUES (?, '2025-01-01T10:00:00.000', ?, ?)",
                               -1, &barras, nullptr);
            const QByteArray u = unidade.toUtf8();
            for (int i = 1; i <= produtos; ++i) {
                const QByteArray id = Uuid::v1().toUtf8();
                const QByteArray texto = descricao(i).toUtf8();
                const QByteArray grupo = "g" + QByteArray::number(i % 10);
                const QByteArray subgrupo = "s" + QByteArray::number(i % 10);
                sqlite3_bind_text(produto, 1, id.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(produto, 2, texto.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(produto, 3, u.constData(), -1, SQLITE_STATIC);
                sqlite3_bind_text(produto, 4, subgrupo.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(produto, 5, grupo.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(produto, 6, i);
                sqlite3_step(produto);
                sqlite3_reset(produto);
                for (int b = 0; b < 2; ++b) {
                    const QByteArray codigo = QByteArray::number(7890000000000LL + qint64(i) * 2 + b);
                    const QByteArray idBarras = Uuid::v1().toUtf8();
                    sqlite3_bind_text(barras, 1, idBarras.constData(), -1, SQLITE_TRANSIENT);
                    sqlite3_bind_text(barras, 2, codigo.constData(), -1, SQLITE_TRANSIENT);
                    sqlite3_bind_text(barras, 3, id.constData(), -1, SQLITE_TRANSIENT);
                    sqlite3_step(barras);
                    sqlite3_reset(barras);
                }
            }
            sqlite3_finalize(produto);
            sqlite3_finalize(barras);
            exec(h, "COMMIT");
        }
        db->execute("UPDATE app_config SET serial_hardware = 'este-computador', serial_aplicativo = 'APP-1'");
        VendaBancoFixture::inserir(*db, "cidade", {{"id_cidade", "sp"}, {"descricao", "São Paulo"}, {"sigla_estado", "SP"}});
        VendaBancoFixture::inserir(*db, "dados_empresa", {{"id_dados_empresa", "e1"}, {"id_cidade", "sp"}});
        controller_ = std::make_unique<PdvController>(servicos());
        controller_->abrirCaixa(BaseCentralizadaState::idDispositivo(), relogioDoBench().now().addSecs(-3600), 0);
        controller_->load(EnumTipoVenda::negociacao);
    }

    PdvController& controller() { return *controller_; }
    int produtos() const { return produtos_; }
    // The counter's products read anew, as a reload reads them.
    std::vector<ProdutoPdvDto> lerProdutos() const {
        return ProdutoService(std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr, nullptr, nullptr)
            .getProdutosPdv(false, false);
    }
    // The controller holding every product, as the keystroke and barcode references search them
    // whichever benchmark ran before: a catalogue made afresh has none loaded.
    PdvController& controllerCarregado() {
        if (controller_->produtos().size() != produtos_) controller_->filtrarProdutos(true);
        return *controller_;
    }

    PdvController::Servicos servicos() {
        auto sangrias = std::make_shared<SangriaRepositoryLocal>();
        auto suprimentos = std::make_shared<SuprimentoRepositoryLocal>();
        return {std::make_shared<DadosEmpresaService>(empresas_),
                std::make_shared<ProdutoService>(std::make_shared<ProdutoRepositoryLocal>(), nullptr, nullptr, nullptr, nullptr),
                std::make_shared<SuprimentoService>(suprimentos),
                std::make_shared<SangriaService>(sangrias),
                std::make_shared<FechamentoCaixaService>(
                    std::make_shared<FechamentoCaixaRepositoryLocal>(),
                    FechamentoCaixaService::Fontes{suprimentos, sangrias, std::make_shared<VendaRepositoryLocal>()}),
                &app_,
                std::make_shared<NfeConfigService>(std::make_shared<NfeConfigRepositoryLocal>()),
                std::make_shared<BalancaCheckoutConfigService>(std::make_shared<BalancaCheckoutConfigRepositoryLocal>()),
                std::make_shared<AppConfigService>(std::make_shared<AppConfigRepositoryLocal>(), empresas_,
                                                   std::make_shared<AppConfigDefaultUfRepositoryLocal>()),
                std::make_shared<ConfigBalancaEtiquetadoraService>(std::make_shared<ConfigBalancaEtiquetadoraRepositoryLocal>()),
                std::make_shared<PermissoesService>(std::make_shared<PermissoesRepositoryLocal>()),
                std::make_shared<SemDialogos>(),
                {}};
    }

    // One file at a time.
    static Catalogo& get(int produtos);

private:
    int produtos_;
    AppController app_;
    std::unique_ptr<BenchDatabase> database_;
    std::shared_ptr<DadosEmpresaRepositoryLocal> empresas_ = std::make_shared<DadosEmpresaRepositoryLocal>();
    std::unique_ptr<PdvController> controller_;
};

// The catalogue goes before the clock its controller's timers run on.
struct RelogioECatalogo {
    ManualClock relogio;
    std::unique_ptr<Catalogo> catalogo;
};

ManualClock& relogioDoBench() { return SharedFixture::get<RelogioECatalogo>().relogio; }

Catalogo& Catalogo::get(int produtos) {
    std::unique_ptr<Catalogo>& atual = SharedFixture::get<RelogioECatalogo>().catalogo;
    if (!atual || atual->produtos_ != produtos) {
        atual.reset();
        atual = std::make_unique<Catalogo>(produtos);
    }
    return *atual;
}

void BM_CarregarEPrimeiroFiltro(benchmark::State& state) {
    Catalogo& catalogo = Catalogo::get(int(state.range(0)));
    for (auto _ : state) {
        catalogo.controller().filtrarProdutos(true);
        benchmark::DoNotOptimize(catalogo.controller().produtosFiltrados().size());
    }
    if (catalogo.controller().produtosFiltrados().size() != catalogo.produtos()) std::abort();
    state.counters["produtos"] = catalogo.produtos();
}

// The reference: the same product and barcode rows read plainly, with no record built.
void BM_SelectPlano(benchmark::State& state) {
    Catalogo& catalogo = Catalogo::get(int(state.range(0)));
    auto db = SQFLiteHelper().getDb();
    for (auto _ : state) {
        const auto produtos = db->rawQuery("SELECT * FROM produto WHERE data_hora_deletado IS NULL");
        const auto barras = db->rawQuery("SELECT * FROM prod_cod_barras WHERE data_hora_deletado IS NULL");
        benchmark::DoNotOptimize(produtos.size() + barras.size());
    }
    state.counters["produtos"] = catalogo.produtos();
}

// The rule as the counter states it, on every product at every keystroke.
QStringList pelaRegra(const QList<ProdutoPdv>& produtos, const QString& texto) {
    QStringList ids;
    const QStringList palavras = BuscaPorPalavras::palavras(texto);
    for (const ProdutoPdv& p : produtos) {
        const QString descricao = BuscaPorPalavras::normalizado(p->descricao);
        bool todas = true;
        for (const QString& palavra : palavras)
            if (!descricao.contains(palavra)) {
                todas = false;
                break;
            }
        if (todas) ids << p->id;
    }
    return ids;
}

QStringList doController(PdvController& c) {
    QStringList ids;
    for (const ProdutoPdv& p : c.produtosFiltrados()) ids << p->id;
    return ids;
}

const QStringList kConsultas = {"a", "ag", "agua", "agua s", "agua sao", "cafe tres 5", "feij", "oleo unica 12",
                                "pessego", "x", "macarrao bom preco 999"};

// Random queries from the catalogue's own words give the same products both ways.
void conferir(ManualClock& relogio, PdvController& c) {
    std::mt19937 aleatorio(7);
    QStringList consultas = kConsultas;
    for (int i = 0; i < 40; ++i) {
        const QStringList palavras = BuscaPorPalavras::palavras(descricao(int(aleatorio() % 300000)));
        QStringList escolhidas;
        for (const QString& p : palavras)
            if (aleatorio() % 2) escolhidas << p.left(1 + int(aleatorio() % p.size()));
        consultas << escolhidas.join(QLatin1Char(' '));
    }
    for (const QString& consulta : consultas) {
        c.setTextoPesquisa(consulta);
        relogio.advance(300);
        if (!consulta.trimmed().isEmpty() && doController(c) != pelaRegra(c.produtos(), consulta)) std::abort();
    }
}

void BM_Tecla(benchmark::State& state, const char* antes, const char* texto) {
    ManualClock& relogio = relogioDoBench();
    Catalogo& catalogo = Catalogo::get(300000);
    PdvController& c = catalogo.controller();
    static bool conferido = false;
    if (!conferido) {
        c.filtrarProdutos(true);
        conferir(relogio, c);
        conferido = true;
    }
    for (auto _ : state) {
        state.PauseTiming();
        c.setTextoPesquisa(QString::fromUtf8(antes));
        relogio.advance(300);
        state.ResumeTiming();
        c.setTextoPesquisa(QString::fromUtf8(texto));
        relogio.advance(300);
        benchmark::DoNotOptimize(c.produtosFiltrados().size());
    }
    state.counters["achados"] = double(c.produtosFiltrados().size());
}

void BM_TeclaPelaRegra(benchmark::State& state, const char*, const char* texto) {
    PdvController& c = Catalogo::get(300000).controllerCarregado();
    qsizetype achados = 0;
    for (auto _ : state) {
        achados = pelaRegra(c.produtos(), QString::fromUtf8(texto)).size();
        benchmark::DoNotOptimize(achados);
    }
    state.counters["achados"] = double(achados);
}

void BM_CodigoDeBarrasParaLinha(benchmark::State& state) {
    Catalogo& catalogo = Catalogo::get(300000);
    PdvController& c = catalogo.controller();
    c.filtrarProdutos(true);
    int i = 0;
    for (auto _ : state) {
        if (c.venda()->itens().size() >= 200) {
            state.PauseTiming();
            c.limparOperacao();
            state.ResumeTiming();
        }
        const QString codigo = QString::number(7890000000000LL + qint64(1 + (i++ * 7919) % 300000) * 2);
        auto tarefa = c.adicionarItemCodigoBarras(codigo);
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(c.venda()->itens().size());
    }
    if (c.venda()->itens().isEmpty()) std::abort();
}

void BM_CodigoDeBarrasVarrendo(benchmark::State& state) {
    PdvController& c = Catalogo::get(300000).controllerCarregado();
    int i = 0;
    for (auto _ : state) {
        const QString codigo = QString::number(7890000000000LL + qint64(1 + (i++ * 7919) % 300000) * 2);
        int achados = 0;
        for (const ProdutoPdv& p : c.produtos())
            for (const QString& b : p->codigosBarras)
                if (b == codigo) ++achados;
        benchmark::DoNotOptimize(achados);
    }
}

// The interface thread's part of a reload after a sale at 300,000 products: the catalogue read
// and prepared anew (untimed, as a worker prepares it) put in place of the loaded one, filtered
// and given to the grid's models as the counter's page gives it, the models showing the
// previous one until then (goal: under a frame, 16 ms). The workers freeing what was dropped end
// before the next read. The reference (`esperarLiberacao`) is the same reload waiting, timed,
// until those workers have freed the previous catalogue: every reload waited that long when it
// freed it on this thread.
void BM_TrocarCatalogo(benchmark::State& state, bool esperarLiberacao) {
    ManualClock& relogio = relogioDoBench();
    Catalogo& catalogo = Catalogo::get(300000);
    PdvController& c = catalogo.controllerCarregado();
    c.setTextoPesquisa(QString());
    relogio.advance(300);
    ProdutosPdvModel grade;
    ProdutosPdvModel multissabores;
    grade.setProdutos(c.produtosNormais());
    for (auto _ : state) {
        state.PauseTiming();
        workerPool()->waitForDone();
        CatalogoPdv lido = CatalogoPdv::ler(catalogo.lerProdutos());
        state.ResumeTiming();
        c.trocarProdutos(std::move(lido));
        c.filtrarProdutos();
        grade.setProdutos(c.produtosNormais());
        multissabores.setProdutos(c.produtosMultissabores());
        if (esperarLiberacao) workerPool()->waitForDone();
    }
    workerPool()->waitForDone();
    if (grade.rowCount() != catalogo.produtos()) std::abort();
}

// A whole reload after a sale at 300,000 products as the counter runs it, from the ask to the
// new catalogue filtered in place, in wall time (the figure the interface thread's part stands
// beside), with the interface thread's own processor time for it (`interface_ms`, goal: under a
// frame), that thread sleeping in its event loop while the worker reads. The reference
// (`nesta_thread`) is the same reload read on the interface thread, as a sale's end ran it
// before, whose processor time there is the whole of it.
void BM_RecargaAposVenda(benchmark::State& state, bool numWorker) {
    ManualClock& relogio = relogioDoBench();
    Catalogo& catalogo = Catalogo::get(300000);
    PdvController& c = catalogo.controllerCarregado();
    c.setTextoPesquisa(QString());
    relogio.advance(300);
    const auto tempoDaThread = [] {
        timespec agora{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &agora);
        return double(agora.tv_sec) * 1e3 + double(agora.tv_nsec) / 1e6;
    };
    double interface = 0;
    for (auto _ : state) {
        state.PauseTiming();
        workerPool()->waitForDone();
        state.ResumeTiming();
        const double antes = tempoDaThread();
        if (numWorker) {
            c.recarregarProdutos();
            while (c.recarregandoProdutos()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        } else {
            c.filtrarProdutos(true);
        }
        interface += tempoDaThread() - antes;
    }
    workerPool()->waitForDone();
    if (c.produtosNormais().size() != catalogo.produtos()) std::abort();
    state.counters["interface_ms"] = interface / double(state.iterations());
}

// Choosing a group at 300,000 products in ten groups as the counter's page shows it: the
// selection and its filter, and the grid's model given the group's products (goal: under a
// frame, 16 ms, all of it on the interface thread). The reference (`varrendo`) finds the group's
// products by the plain scan of every loaded product, as the selection did before, then gives
// the model the same list; both find the same products, checked for every group before timing.
void BM_SelecionarGrupo(benchmark::State& state, bool varrendo) {
    ManualClock& relogio = relogioDoBench();
    PdvController& c = Catalogo::get(300000).controllerCarregado();
    c.setTextoPesquisa(QString());
    relogio.advance(300);
    const QList<ProdGrupoDto> grupos = c.grupos();
    const auto pelaVarredura = [&c](const QString& id) {
        QList<ProdutoPdv> doGrupo;
        for (const ProdutoPdv& p : c.produtos())
            if (p->prodGrupo().base && p->prodGrupo().base->id == id) doGrupo << p;
        return doGrupo;
    };
    if (grupos.size() != 11) std::abort();
    for (qsizetype g = 1; g < grupos.size(); ++g) {
        c.selecionarGrupo(grupos[g]);
        if (c.produtosFiltrados() != pelaVarredura(grupos[g].base->id)) std::abort();
    }
    ProdutosPdvModel grade;
    qsizetype i = 0;
    for (auto _ : state) {
        const ProdGrupoDto& grupo = grupos[1 + i++ % (grupos.size() - 1)];
        if (varrendo) {
            QList<ProdutoPdv> normais;
            for (const ProdutoPdv& p : pelaVarredura(grupo.base->id))
                if (p->tipoProdutoComposicao == EnumTipoProdutoComposicao::normal) normais << p;
            grade.setProdutos(normais);
        } else {
            c.selecionarGrupo(grupo);
            grade.setProdutos(c.produtosNormais());
        }
        benchmark::DoNotOptimize(grade.rowCount());
    }
    // Every tenth product is of each group.
    if (grade.rowCount() != Catalogo::get(300000).produtos() / 10) std::abort();
    c.selecionarGrupo(grupos.first());
}

// The barcode index of 50,000 products all carrying one code beside the same products each
// with a code of its own (the reference): the shared code's table is built as fast.
void BM_IndiceDeCodigos(benchmark::State& state, bool compartilhado) {
    QList<ProdutoPdv> produtos;
    for (int i = 0; i < 50000; ++i) {
        auto produto = std::make_shared<ProdutoPdvDto>();
        produto->descricao = QStringLiteral("Granel %1").arg(i);
        produto->codigosBarras << (compartilhado ? QStringLiteral("2000000000000") : QString::number(7890000000000LL + i));
        produtos << produto;
    }
    for (auto _ : state) {
        IndiceBuscaProdutos indice(produtos);
        benchmark::DoNotOptimize(indice.comCodigoBarras(QStringLiteral("2000000000000")).size());
    }
}

}  // namespace

// The load reads and sorts on several threads: its processor time is the whole process's, the
// reference's likewise, so a machine with fewer cores cannot hide what the threads cost.
BENCHMARK(BM_CarregarEPrimeiroFiltro)->Arg(5000)->Arg(50000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_SelectPlano)->Arg(5000)->Arg(50000)->Arg(300000)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK_CAPTURE(BM_Tecla, primeira_letra, "", "a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tecla, segunda_palavra, "agua", "agua s")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Tecla, palavra_longa, "macarrao espagu", "macarrao espague")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TeclaPelaRegra, primeira_letra, "", "a")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TeclaPelaRegra, segunda_palavra, "agua", "agua s")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TeclaPelaRegra, palavra_longa, "macarrao espagu", "macarrao espague")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodigoDeBarrasParaLinha)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CodigoDeBarrasVarrendo)->Unit(benchmark::kMicrosecond);
// Each iteration reads 300,000 products untimed: a few are enough.
BENCHMARK_CAPTURE(BM_TrocarCatalogo, liberando_nos_workers, false)->Unit(benchmark::kMillisecond)->Iterations(8)->UseRealTime();
BENCHMARK_CAPTURE(BM_TrocarCatalogo, esperando_a_liberacao, true)->Unit(benchmark::kMillisecond)->Iterations(8)->UseRealTime();
BENCHMARK_CAPTURE(BM_RecargaAposVenda, num_worker, true)->Unit(benchmark::kMillisecond)->Iterations(8)->UseRealTime();
BENCHMARK_CAPTURE(BM_RecargaAposVenda, nesta_thread, false)->Unit(benchmark::kMillisecond)->Iterations(8)->UseRealTime();
BENCHMARK_CAPTURE(BM_SelecionarGrupo, pelo_indice, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SelecionarGrupo, varrendo, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IndiceDeCodigos, compartilhado, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_IndiceDeCodigos, distintos, false)->Unit(benchmark::kMillisecond);
