// The home screen over a busy shop's file: 300,000 products, 1,000,000 sales over the past year
// (today's among them), 50,000 open instalments beside 50,000 settled ones and a cash session
// open since this morning, the home screen built by its module over the application's own
// bindings. Each beside its reference, in the same run:
// - the home screen's load (its start-up sequence, every card and the alerts) until every figure
//   is in, beside each distinct statement it ran stepped once with SQLite's C API on the same
//   file ("raw_ms"; goal: "ratio" at most 1.5). "ui_stall_ms_max" is the longest the interface
//   thread went without turning its loop meanwhile; "ui_statements" counts the statements that
//   ran on that thread (goal: none) and "repeated" those the load ran more than once.
// - 1,000 sales arriving from the cloud's feed while the home screen is open, applied on the
//   sync's own thread as the cycle applies them: the time the cards spent reading their figures
//   again, from the first sale until they settle on all of them, beside one refresh of the same
//   cards ("refresh_ms"; goal: "ratio" at most 2); and the counter's commits meanwhile (the record
//   and the pace of the long read benchmark's counter) beside the same burst with the home screen
//   closed, so the sync's own writing counts on both sides ("commit_ratio"; goal: at most 1.2),
//   and beside the counter with nothing else running ("commit_alone_ratio").

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QMutex>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <thread>

#include "app/app_module.h"
#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/modules/administrativo/sincronizacao/services/busca_antecipada.h"
#include "app/modules/administrativo/sincronizacao/services/feed_em_grupo.h"
#include "app/modules/administrativo/sincronizacao/submodules/venda/services/venda_sinc_service.h"
#include "app/modules/dashboard/controllers/dashboard_manager.h"
#include "app/modules/dashboard/controllers/total_a_receber_card_controller.h"
#include "app/modules/dashboard/controllers/total_vendas_hoje_card_controller.h"
#include "app/modules/dashboard/dashboard_module.h"
#include "app/modules/dashboard/pages/dashboard_page.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/plugins/auto_update_plugin.h"
#include "app/shared/router/modular.h"
#include "bench/centralized_base_bench_session.h"
#include "bench/milhao_de_vendas.h"
#include "bench/registro_do_balcao.h"
#include "bench/tarefa_ate_o_fim.h"
#include "bench/venda_do_feed.h"
#include "testing/stand_ins/base_centralizada/fake_centralized_base_store.h"

namespace dashboard_bench {

constexpr int kProdutos = 300000;
constexpr int kContasAbertas = 50000;
constexpr int kClientes = 5000;
constexpr int kVendasFeed = 1000;
const QString kCnpj = QStringLiteral("11222333000181");
const QString kOutroDispositivo = QStringLiteral("0d9e8f7a-6b5c-4d3e-2f1a-0b9c8d7e6f5a");

sqlite3_stmt* preparar(sqlite3* h, const char* sql) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(h, sql, -1, &st, nullptr) != SQLITE_OK)
        throw std::runtime_error(std::string("home screen file: ") + sqlite3_errmsg(h));
    return st;
}

void passo(sqlite3* h, sqlite3_stmt* st) {
    if (sqlite3_step(st) != SQLITE_DONE) throw std::runtime_error(std::string("home screen file: ") + sqlite3_errmsg(h));
    sqlite3_reset(st);
}

void texto(sqlite3_stmt* st, int n, const QByteArray& valor) {
    sqlite3_bind_text(st, n, valor.constData(), int(valor.size()), SQLITE_TRANSIENT);
}

// The million sales and, beside them in one more transaction, the catalogue (one product in a
// hundred below its minimum stock, one in fifty with an NCM the table lacks), the customers and
// their instalments (every other one settled by a live receipt, some beside a deleted one), the
// company and this device's cash session opened at midnight.
struct ArquivoDaLoja {
    MilhaoDeVendas vendas{MilhaoDeVendas::Documentos::sem};
    ArquivoDaLoja() {
        SqliteDatabase& db = *SQFLiteHelper().getDb();
        // The sale the instalments came from.
        VendaBancoFixture::inserir(db, "venda", {{"id_venda", "v-contas"}, {"codigo_venda", MilhaoDeVendas::vendas + 1},
                                                 {"tipo_venda", 1}, {"id_dispositivo", "bench"}});
        auto guard = db.lock();
        sqlite3* h = db.handle();
        // The connection's own cache comes back afterwards, so the benchmarks read the file as
        // the application would.
        const QByteArray cacheAnterior =
            "PRAGMA cache_size = " +
            QByteArray::number(
                db.rawQuery(QStringLiteral("PRAGMA cache_size")).value(0).value(QStringLiteral("cache_size")).toLongLong());
        sqlite3_exec(h, "PRAGMA cache_size = -262144", nullptr, nullptr, nullptr);
        sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // Marked centralised while the products go in, so the per-insert uniqueness checks (each
        // a scan of the catalogue) stay out of the fixture.
        for (const char* sql : {"UPDATE base_centralizada SET ativada = 1",
                                "INSERT INTO prod_grupo (id_prod_grupo, descricao) VALUES ('g', 'Mercearia')",
                                "INSERT INTO prod_subgrupo (id_prod_subgrupo, id_prod_grupo, descricao) VALUES ('s', 'g', 'Secos')",
                                "INSERT INTO prod_unidade (id_prod_unidade, descricao, numero_casas_decimais) VALUES ('u', 'UN', 0)"})
            sqlite3_exec(h, sql, nullptr, nullptr, nullptr);
        sqlite3_stmt* produto = preparar(h,
                                         "INSERT INTO produto (id_produto, codigo_produto, descricao, id_prod_grupo, "
                                         "id_prod_subgrupo, id_prod_unidade, origem_mercadoria, qtd_estoque, "
                                         "qtd_estoque_minimo, ncm) VALUES (?1, ?2, ?1, 'g', 's', 'u', 0, ?3, ?4, ?5)");
        for (int i = 0; i < kProdutos; ++i) {
            texto(produto, 1, QByteArray("p") + QByteArray::number(i));
            sqlite3_bind_int(produto, 2, i + 1);
            sqlite3_bind_int(produto, 3, 100);
            sqlite3_bind_int(produto, 4, i % 100 == 0 ? 150 : 10);
            texto(produto, 5, i % 50 == 0 ? QByteArray("00000000") : QByteArray("22021000"));
            passo(h, produto);
        }
        sqlite3_finalize(produto);
        sqlite3_exec(h, "UPDATE base_centralizada SET ativada = 0", nullptr, nullptr, nullptr);

        sqlite3_stmt* cliente = preparar(h, "INSERT INTO cliente (id_cliente, nome) VALUES (?1, 'Cliente ' || ?1)");
        for (int i = 0; i < kClientes; ++i) {
            texto(cliente, 1, QByteArray("c") + QByteArray::number(i));
            passo(h, cliente);
        }
        sqlite3_finalize(cliente);
        sqlite3_stmt* conta = preparar(h,
                                       "INSERT INTO conta_pagar_receber (id_conta_pagar_receber, data_hora_criado, tipo_conta, "
                                       "id_cliente, id_venda, positiva_negativa, valor, vencimento, documento) VALUES (?1, ?2, 0, ?3, "
                                       "'v-contas', 1, ?4, ?5, ?1)");
        sqlite3_stmt* recebimento = preparar(
            h,
            "INSERT INTO recebimento_pagamento (id_recebimento_pagamento, data_hora_criado, data_hora_deletado, id_venda, "
            "id_conta_pagar_receber, valor, carencia, tipo_juros, juros_percentual, juros_reais, multa_percentual, "
            "multa_reais, valor_liquido, data_liquidacao, valor_liquidado) VALUES (?1 || ?2, ?3, ?4, 'v-contas', ?1, 10, 0, 0, 2, 0.5, 2, "
            "0.2, 10.7, ?3, 10.7)");
        const QDate hoje = vendas.agora.date();
        for (int i = 0; i < 2 * kContasAbertas; ++i) {
            const QByteArray id = QByteArray("cpr") + QByteArray::number(i);
            // Due dates from a year ago to two months ahead: many late, charged interest and fine.
            const QByteArray vencimento = hoje.addDays(i % 425 - 365).toString(Qt::ISODate).toUtf8() + "T00:00:00.000";
            const QByteArray criado = hoje.addDays(-400).toString(Qt::ISODate).toUtf8() + "T10:00:00.000";
            texto(conta, 1, id);
            texto(conta, 2, criado);
            texto(conta, 3, QByteArray("c") + QByteArray::number(i % kClientes));
            sqlite3_bind_double(conta, 4, 10 + i % 7);
            texto(conta, 5, vencimento);
            passo(h, conta);
            if (i % 2 == 0) continue;
            if (i % 10 == 1) {
                texto(recebimento, 1, id);
                texto(recebimento, 2, "-apagado");
                texto(recebimento, 3, criado);
                texto(recebimento, 4, criado);
                passo(h, recebimento);
            }
            texto(recebimento, 1, id);
            texto(recebimento, 2, "-r");
            texto(recebimento, 3, criado);
            sqlite3_bind_null(recebimento, 4);
            passo(h, recebimento);
        }
        sqlite3_finalize(conta);
        sqlite3_finalize(recebimento);
        sqlite3_exec(h, "UPDATE financeiro_config SET tipo_juros = 0, juros_percentual = 2, multa_percentual = 2, carencia = 3",
                     nullptr, nullptr, nullptr);
        sqlite3_stmt* empresa =
            preparar(h, "INSERT INTO dados_empresa (id_dados_empresa, cpf_cnpj, nome) VALUES ('e1', '11222333000181', 'Loja')");
        passo(h, empresa);
        sqlite3_finalize(empresa);
        sqlite3_stmt* caixa = preparar(h,
                                       "INSERT INTO fechamento_caixa (id_fechamento_caixa, data_hora_criado, data_abertura, "
                                       "id_dispositivo) VALUES ('caixa-1', ?1, ?1, ?2)");
        texto(caixa, 1, BaseDtoTime::toIso(QDateTime(hoje, QTime(0, 0))).toUtf8());
        texto(caixa, 2, BaseCentralizadaState::idDispositivo().toUtf8());
        passo(h, caixa);
        sqlite3_finalize(caixa);
        if (sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string("home screen file: ") + sqlite3_errmsg(h));
        sqlite3_exec(h, "ANALYZE", nullptr, nullptr, nullptr);
        sqlite3_exec(h, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        sqlite3_exec(h, cacheAnterior.constData(), nullptr, nullptr, nullptr);
        sqlite3_db_release_memory(h);
    }
};

// The version service as a shop whose version is current answers it, without the network.
class VersaoEmDia : public AutoUpdatePlugin {
public:
    QString latestVersionAvailable() override { return QStringLiteral("1.0.0"); }
    bool needUpdate() override { return false; }
    QString minimumVersionNeeded() override { return QStringLiteral("1.0.0"); }
    bool hasToUpdate() override { return false; }
    QString pathDownload() override { return {}; }
    QString downloadFileName() override { return {}; }
    void update(const UpdateProgressStream&) override {}
};

// The application's root module running and the home screen built by its own module over it,
// not shown (so only the loads the benchmark asks for run).
class TelaInicial {
public:
    TelaInicial() {
        Modular::instance().start(raiz_);
        abrir();
    }
    ~TelaInicial() {
        fechar();
        Modular::instance().stop();
    }
    // The home screen's page and its module, as the route builds them and leaving it takes them
    // down; the application's own module stays.
    void abrir() {
        Modular::instance().injector().startModule(modulo_);
        QWidget* pagina = modulo_->routes().front().page(Modular::instance().injector(), RouteArgs{});
        pagina_.reset(qobject_cast<DashboardPage*>(pagina));
    }
    void fechar() {
        if (!pagina_) return;
        pagina_.reset();
        Modular::instance().injector().disposeModule(modulo_.get());
    }
    TelaInicial(const TelaInicial&) = delete;
    TelaInicial& operator=(const TelaInicial&) = delete;

    DashboardManager& manager() const { return pagina_->manager(); }

private:
    VersaoEmDia versao_;
    std::shared_ptr<AppModule> raiz_ = std::make_shared<AppModule>();
    std::shared_ptr<DashboardModule> modulo_ = std::make_shared<DashboardModule>(&versao_);
    std::unique_ptr<DashboardPage> pagina_;
};

// Every statement run on the shared connection and on the read-only one while it is installed:
// its text as prepared and with its values, whether it ran on the interface thread, and the time
// SQLite spent on it (stepping included the caller's work between the steps).
class Rastro {
public:
    struct Execucao {
        QString sql;
        QString expandida;
        bool naInterface = false;
        qint64 ns = 0;
    };
    Rastro() {
        for (const std::shared_ptr<SqliteDatabase>& db : {SQFLiteHelper().getDb(), SQFLiteHelper().getDbLeitura()}) {
            auto guard = db->lock();
            sqlite3_trace_v2(db->handle(), SQLITE_TRACE_STMT | SQLITE_TRACE_PROFILE, &Rastro::anotar, this);
            conexoes_.push_back(db);
        }
    }
    ~Rastro() {
        for (const std::shared_ptr<SqliteDatabase>& db : conexoes_) {
            auto guard = db->lock();
            sqlite3_trace_v2(db->handle(), 0, nullptr, nullptr);
        }
    }
    Rastro(const Rastro&) = delete;
    Rastro& operator=(const Rastro&) = delete;

    QList<Execucao> tomar() {
        QMutexLocker lock(&mutex_);
        abertas_.clear();
        return std::exchange(feitas_, {});
    }

private:
    static int anotar(unsigned tipo, void* contexto, void* p, void* x) {
        auto* self = static_cast<Rastro*>(contexto);
        auto* st = static_cast<sqlite3_stmt*>(p);
        QMutexLocker lock(&self->mutex_);
        if (tipo == SQLITE_TRACE_STMT) {
            // A trigger's statements are told as comments; the statement that fired it counts.
            const char* escrito = static_cast<const char*>(x);
            if (escrito && escrito[0] == '-' && escrito[1] == '-') return 0;
            char* expandida = sqlite3_expanded_sql(st);
            self->abertas_[st] = {QString::fromUtf8(sqlite3_sql(st)), QString::fromUtf8(expandida),
                                  QThread::currentThread() == qApp->thread(), 0};
            sqlite3_free(expandida);
        } else if (tipo == SQLITE_TRACE_PROFILE) {
            const auto aberta = self->abertas_.find(st);
            if (aberta == self->abertas_.end()) return 0;
            aberta->ns = *static_cast<const qint64*>(x);
            self->feitas_ << *aberta;
            self->abertas_.erase(aberta);
        }
        return 0;
    }

    QMutex mutex_;
    QHash<sqlite3_stmt*, Execucao> abertas_;
    QList<Execucao> feitas_;
    std::vector<std::shared_ptr<SqliteDatabase>> conexoes_;
};

bool leitura(const QString& sql) {
    const QString inicio = sql.trimmed().left(6).toUpper();
    return inicio == QLatin1String("SELECT") || inicio.startsWith(QLatin1String("WITH"));
}

// Steps `sql` to its end on the shared connection, every column read as text: the seconds it
// took once the connection was its own (a background task of the application may hold it first).
double passarCru(const QString& sql) {
    SqliteDatabase& db = *SQFLiteHelper().getDb();
    auto guard = db.lock();
    QElapsedTimer relogio;
    relogio.start();
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db.handle(), utf8.constData(), int(utf8.size()), &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(st); ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
    sqlite3_finalize(st);
    return double(relogio.nsecsElapsed()) / 1e9;
}

// The longest the interface thread went without turning its loop while it runs.
class PausaDaInterface {
public:
    PausaDaInterface() {
        volta_.setInterval(1);
        QObject::connect(&volta_, &QTimer::timeout, [this] {
            const qint64 agora = relogio_.elapsed();
            maxima_ = std::max(maxima_, agora - ultima_);
            ultima_ = agora;
        });
        relogio_.start();
        volta_.start();
    }
    qint64 maximaMs() {
        const qint64 agora = relogio_.elapsed();
        return std::max(maxima_, agora - ultima_);
    }

private:
    QTimer volta_;
    QElapsedTimer relogio_;
    qint64 ultima_ = 0;
    qint64 maxima_ = 0;
};

void BM_CargaDaTelaInicialAoLadoDasConsultasCruas(benchmark::State& state) {
    SharedFixture::get<ArquivoDaLoja>();
    TelaInicial tela;
    // The first load starts what the application keeps running (the pollers' first checks) and
    // leaves the file's pages as a shop's second visit finds them.
    tarefaAteOFim(tela.manager().load());
    Rastro rastro;
    rastro.tomar();
    double carga = 0;
    double crua = 0;
    qint64 pausaMaxima = 0;
    int naInterface = 0;
    int repetidas = 0;
    int instrucoes = 0;
    QStringList naInterfaceTextos;
    for (auto _ : state) {
        QElapsedTimer relogio;
        qint64 pausa = 0;
        {
            PausaDaInterface interface;
            relogio.start();
            tarefaAteOFim(tela.manager().load());
            carga += double(relogio.nsecsElapsed()) / 1e9;
            state.SetIterationTime(double(relogio.nsecsElapsed()) / 1e9);
            pausa = interface.maximaMs();
        }
        pausaMaxima = std::max(pausaMaxima, pausa);
        const QList<Rastro::Execucao> feitas = rastro.tomar();
        QStringList distintas;
        QSet<QString> vistas;
        naInterface = repetidas = 0;
        instrucoes = int(feitas.size());
        for (const Rastro::Execucao& e : feitas) {
            if (e.naInterface) {
                ++naInterface;
                if (!naInterfaceTextos.contains(e.sql)) naInterfaceTextos << e.sql;
            }
            if (vistas.contains(e.expandida)) {
                ++repetidas;
                continue;
            }
            vistas.insert(e.expandida);
            if (leitura(e.expandida)) distintas << e.expandida;
        }
        for (const QString& sql : distintas) crua += passarCru(sql);
        rastro.tomar();
    }
    for (const QString& sql : naInterfaceTextos) qWarning("on the interface thread: %s", qPrintable(sql.left(160)));
    state.counters["raw_ms"] = crua * 1e3 / double(state.iterations());
    state.counters["ratio"] = crua > 0 ? carga / crua : 0;
    state.counters["ui_stall_ms_max"] = double(pausaMaxima);
    state.counters["ui_statements"] = naInterface;
    state.counters["statements"] = instrucoes;
    state.counters["repeated"] = repetidas;
}
BENCHMARK(BM_CargaDaTelaInicialAoLadoDasConsultasCruas)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

// A sale another device finished today, of one of the shop's own products (so the feed fetches
// nothing beside it), as the centralised base holds it.
nlohmann::ordered_json vendaDeHoje(int rodada, int n) {
    const QDateTime agora = BaseDtoTime::now();
    VendaDto v = vendaDoFeed(QStringLiteral("feed-%1-%2").arg(rodada).arg(n, 4, 10, QLatin1Char('0')),
                             2000000 + rodada * kVendasFeed + n, kOutroDispositivo, QStringLiteral("p%1").arg(n % 20),
                             agora.addSecs(-300), agora);
    return VendaContract(v, kOutroDispositivo).toJson();
}

// The counter's commits on a thread of its own, 5 ms apart, until told to stop: their mean and
// slowest, in seconds.
struct CommitsDoBalcao {
    std::atomic<bool> parar{false};
    double soma = 0;
    double maxima = 0;
    int commits = 0;
    std::thread fio;
    void iniciar() {
        fio = std::thread([this] {
            ConfiguracaoCatalogoService service(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>());
            const ConfiguracaoCatalogoDto modelo = registroDoBalcao();
            while (!parar) {
                const auto inicio = std::chrono::steady_clock::now();
                service.saveOrUpdate(modelo);
                const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
                soma += s;
                maxima = std::max(maxima, s);
                ++commits;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
    }
    void terminar() {
        parar = true;
        if (fio.joinable()) fio.join();
    }
    double media() const { return commits > 0 ? soma / commits : 0; }
};

// Turns the interface thread's own loop, idle between events as the application's is, until
// `pronto` holds (looked at every millisecond) or `ms` have passed; whether it held.
bool girarAte(const std::function<bool()>& pronto, int ms) {
    if (pronto()) return true;
    QEventLoop laco;
    QTimer olhar;
    olhar.setInterval(1);
    QObject::connect(&olhar, &QTimer::timeout, [&] {
        if (pronto()) laco.quit();
    });
    QTimer::singleShot(ms, &laco, &QEventLoop::quit);
    olhar.start();
    laco.exec();
    return pronto();
}

// The card statements' time among `feitas`: those whose text is one of `daRecarga`.
qint64 nsDasCartas(const QList<Rastro::Execucao>& feitas, const QSet<QString>& daRecarga, int* leituras) {
    qint64 ns = 0;
    for (const Rastro::Execucao& e : feitas)
        if (daRecarga.contains(e.sql)) {
            ns += e.ns;
            ++*leituras;
        }
    return ns;
}

// One burst of `kVendasFeed` cloud sales applied as the sync cycle applies them, on a thread of its
// own, while the counter commits beside it and the interface thread turns its loop until the feed
// ends and `assentadas` holds: the counter's commits meanwhile, and the feed's time.
struct Rajada {
    CommitsDoBalcao balcao;
    double feedS = 0;
    QString falha;
};

void rajada(Rajada& r, FakeCentralizedBase& base, VendaSincService* sinc, int rodada,
            const std::function<bool()>& assentadas) {
    QStringList ids;
    base.withStore([&](FakeCentralizedBaseStore& s) {
        ids = s.appendSalesBurst([rodada](int n) { return vendaDeHoje(rodada, n); }, kVendasFeed, kOutroDispositivo);
    });
    std::atomic<bool> feedAcabou{false};
    std::exception_ptr falhaDoFeed;
    r.balcao.iniciar();
    QElapsedTimer relogio;
    relogio.start();
    std::thread ciclo([&] {
        try {
            FeedEmGrupo feed;
            const std::atomic<bool> parada{false};
            BuscaAntecipada antecipada(parada);
            antecipada.pedir(sinc, entradaDeVenda(ids.first(), kOutroDispositivo));
            for (qsizetype i = 0; i < ids.size(); ++i) {
                if (i + 1 < ids.size()) antecipada.pedir(sinc, entradaDeVenda(ids[i + 1], kOutroDispositivo));
                feed.aplicar(sinc, entradaDeVenda(ids[i], kOutroDispositivo), 0, QDateTime());
            }
            feed.gravar();
        } catch (...) {
            falhaDoFeed = std::current_exception();
        }
        feedAcabou = true;
    });
    // The last sales are told once the loop turns after the feed's end; the cards then read.
    bool assentou = girarAte([&] { return feedAcabou.load(); }, 300000);
    girarAte([] { return false; }, 20);
    assentou = assentou && girarAte(assentadas, 300000);
    r.feedS = double(relogio.nsecsElapsed()) / 1e9;
    ciclo.join();
    r.balcao.terminar();
    if (falhaDoFeed) {
        try {
            std::rethrow_exception(falhaDoFeed);
        } catch (const std::exception& e) {
            r.falha = QString::fromUtf8(e.what());
        }
    } else if (!assentou) {
        r.falha = QStringLiteral("the cards never settled");
    }
}

// "commit_ratio" sets the counter's commits during a burst with the home screen open beside the
// same burst with it closed (the sync's own writing, the same in both), in the same iteration;
// the bursts alternate which comes first between repetitions, as the file grows with each.
// "commit_alone_ratio" sets them beside the counter with nothing running.
void BM_MilVendasDoFeedComATelaInicialAberta(benchmark::State& state) {
    SharedFixture::get<ArquivoDaLoja>();
    TelaInicial tela;
    tarefaAteOFim(tela.manager().load());
    CentralizedBaseBenchSession nuvem{kCnpj};
    nuvem.autenticar(QStringLiteral("7c1e2d3a-0b4f-4a5e-8d6c-9f0a1b2c3d4e"));
    nuvem.semRegistroDePedidos();
    FakeCentralizedBase& base = nuvem.base();
    base.withStore([](FakeCentralizedBaseStore& s) { s.serveEntity(QStringLiteral("vendas"), QStringLiteral("venda")); });
    auto* sinc = dynamic_cast<VendaSincService*>(Modular::get<IVendaSincService>().get());
    const auto assentadas = [&tela] {
        const DashboardManager::Controllers& cartas = tela.manager().controllers();
        return !cartas.totalVendasHojeCardController->atualizando() && !cartas.totalAReceberCardController->atualizando();
    };
    Rastro rastro;

    static int rodada = 0;
    static int repeticao = 0;
    double recargaNs = 0;
    double rajadaNs = 0;
    double feedS = 0;
    double sozinho = 0;
    double durante = 0;
    double fechada = 0;
    double maximaDurante = 0;
    double maximaFechada = 0;
    int leituras = 0;
    int commitsDurante = 0;
    const bool fechadaPrimeiro = (repeticao++ % 2) == 1;
    for (auto _ : state) {
        // One refresh of the cards the feed refreshes: what the ratio counts in.
        rastro.tomar();
        {
            const DashboardManager::Controllers& cartas = tela.manager().controllers();
            tarefaAteOFim(cartas.totalVendasHojeCardController->load());
            tarefaAteOFim(cartas.totalAReceberCardController->load());
        }
        QSet<QString> daRecarga;
        qint64 umaRecarga = 0;
        for (const Rastro::Execucao& e : rastro.tomar()) {
            daRecarga.insert(e.sql);
            umaRecarga += e.ns;
        }
        recargaNs += double(umaRecarga);

        // The counter alone, as the long read benchmark's reference runs it.
        CommitsDoBalcao referencia;
        referencia.iniciar();
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        referencia.terminar();
        sozinho += referencia.media();

        Rajada aberta;
        Rajada semTela;
        const auto comATelaFechada = [&] {
            tela.fechar();
            rajada(semTela, base, sinc, ++rodada, [] { return true; });
            tela.abrir();
            tarefaAteOFim(tela.manager().load());
        };
        if (fechadaPrimeiro) comATelaFechada();
        rastro.tomar();
        rajada(aberta, base, sinc, ++rodada, assentadas);
        int lidas = 0;
        const qint64 ns = nsDasCartas(rastro.tomar(), daRecarga, &lidas);
        if (!fechadaPrimeiro && aberta.falha.isEmpty()) comATelaFechada();
        const QString falha = !aberta.falha.isEmpty() ? aberta.falha : semTela.falha;
        if (!falha.isEmpty()) {
            state.SkipWithError(falha.toUtf8().constData());
            break;
        }
        leituras += lidas;
        rajadaNs += double(ns);
        feedS += aberta.feedS;
        durante += aberta.balcao.media();
        fechada += semTela.balcao.media();
        maximaDurante = std::max(maximaDurante, aberta.balcao.maxima);
        maximaFechada = std::max(maximaFechada, semTela.balcao.maxima);
        commitsDurante += aberta.balcao.commits;
        state.SetIterationTime(double(ns) / 1e9);
    }
    const double n = double(state.iterations());
    state.counters["refresh_ms"] = recargaNs / 1e6 / n;
    state.counters["ratio"] = recargaNs > 0 ? rajadaNs / recargaNs : 0;
    state.counters["card_reads"] = double(leituras) / n;
    state.counters["feed_ms"] = feedS * 1e3 / n;
    state.counters["commit_alone_us"] = sozinho * 1e6 / n;
    state.counters["commit_closed_us"] = fechada * 1e6 / n;
    state.counters["commit_during_us"] = durante * 1e6 / n;
    state.counters["commit_max_us"] = maximaDurante * 1e6;
    state.counters["commit_closed_max_us"] = maximaFechada * 1e6;
    state.counters["commits"] = double(commitsDurante) / n;
    state.counters["commit_ratio"] = fechada > 0 ? durante / fechada : 0;
    state.counters["commit_alone_ratio"] = sozinho > 0 ? durante / sozinho : 0;
}
BENCHMARK(BM_MilVendasDoFeedComATelaInicialAberta)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace dashboard_bench
