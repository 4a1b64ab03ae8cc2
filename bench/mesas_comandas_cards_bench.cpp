// The tables-and-tabs screen over 1,000,000 finished table sales: the cards of 500 tables and
// 100 open services (the tables' 50 and 50 loose ones) read through the cards' repository,
// beside the same SQL stepped with SQLite's C API on the same file (goal: under 50 ms, no scan
// of the sales); and 500 card clocks ticking for two seconds beside one shared timer doing the
// same 500 text updates (goal: idle under 2 % of a core).

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTimer>

#include "app/modules/mesas_comandas/repositories/mesa_comanda_repository.h"
#include "app/modules/mesas_comandas/stores/mesa_comanda_store.h"
#include "bench/bench_database.h"
#include "bench/process_cpu.h"
#include "bench/shared_fixture.h"

namespace mesas_comandas_cards_bench {

// Writes a large sales history into one database, then measures two costs of the cards screen:
// reading the cards and keeping their clocks running. The read goes through MesaComandaRepository
// and then through bare SQLite with the SQL the repository class supplies, and that SQL's query
// plan is searched for scans. The clock benchmark needs no database rows: it builds its cards in
// memory and compares the CPU time of two event loop runs. Both report manual times, so the
// reference side appears only in the counters.
constexpr int kMesas = 500;
constexpr int kVendas = 1'000'000;

void executar(sqlite3* db, const char* sql) { sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// A sale finished every 30 seconds over the past year.
QByteArray finalizada(int i) {
    // The sale i = 2 finishes at 08:01 on 1 January 2025 and the last one in mid-December, before
    // the creation date given to the open sales.
    return QDateTime(QDate(2025, 1, 1), QTime(8, 0)).addSecs(qint64(i) * 30).toString(Qt::ISODateWithMs).toUtf8();
}

// The sales, their sessions and the tables, written once with the C API.
struct CardsFixture {
    BenchDatabase banco;
    CardsFixture() {
        SqliteDatabase& db = *SQFLiteHelper().getDb();
        // Held to the end of the constructor, because the statements below use the raw handle and
        // bypass SqliteDatabase's own calls.
        auto guard = db.lock();
        sqlite3* h = db.handle();
        // One transaction for the roughly two million inserts; without it each would be a commit
        // of its own.
        executar(h, "BEGIN");
        sqlite3_stmt* mesa = nullptr;
        sqlite3_prepare_v2(h, "INSERT INTO mesa_config (id_mesa_config, numero) VALUES (?, ?)", -1, &mesa, nullptr);
        for (int i = 1; i <= kMesas; ++i) {
            const QByteArray id = "m" + QByteArray::number(i);
            // SQLITE_TRANSIENT makes SQLite copy the text at once, so the buffer need not live
            // until the step.
            sqlite3_bind_text(mesa, 1, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(mesa, 2, i);
            sqlite3_step(mesa);
            // A stepped statement must be reset before it can be bound again.
            sqlite3_reset(mesa);
        }
        sqlite3_finalize(mesa);
        sqlite3_stmt* venda = nullptr;
        sqlite3_stmt* sessao = nullptr;
        sqlite3_prepare_v2(h,
                           "INSERT INTO venda (id_venda, tipo_venda, codigo_venda, codigo_dispositivo, id_dispositivo, "
                           "valor_total_bruto_itens, valor_total_complementos_itens, valor_total_desconto_reais_itens, "
                           "valor_total_liquido_itens, desconto_percentual, desconto_reais, "
                           "informado_desconto_percentual_ou_reais, valor_total_liquido, valor_total_liquido_recebimentos, "
                           "valor_total, valor_pago, valor_troco, data_hora_criado, data_hora_finalizada) "
                           "VALUES (?, 3, ?, 1, 'bench', 10, 0, 0, 10, 0, 0, 0, 10, 0, 10, ?, 0, '2026-01-02T10:00:00.000', ?)",
                           -1, &venda, nullptr);
        sqlite3_prepare_v2(h,
                           "INSERT INTO venda_atendimento (id_venda_atendimento, id_venda, id_mesa_config, identificador, "
                           "data_hora_criado) VALUES (?, ?, ?, ?, '2026-01-02T10:00:00.000')",
                           -1, &sessao, nullptr);
        for (int i = 0; i < kVendas + 100; ++i) {
            // The last 100 sales are open: the first 50 of them sit at tables, the other 50 are
            // loose.
            const bool aberta = i >= kVendas;
            const bool avulsa = aberta && i >= kVendas + 50;
            const QByteArray id = "v" + QByteArray::number(i);
            sqlite3_bind_text(venda, 1, id.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_int(venda, 2, i + 1);
            sqlite3_bind_double(venda, 3, aberta ? 0 : 10);
            // A null finish time is what sets an open sale apart. The text from finalizada() is a
            // temporary that is gone before sqlite3_step, so the copy made by SQLITE_TRANSIENT is
            // required here.
            if (aberta)
                sqlite3_bind_null(venda, 4);
            else
                sqlite3_bind_text(venda, 4, finalizada(i).constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(venda);
            sqlite3_reset(venda);
            const QByteArray idSessao = "a" + QByteArray::number(i);
            // Open sales take every tenth table: i = 1,000,000 gives m1, 1,000,001 gives m11, up
            // to m491. Finished ones go round all 500, 2,000 sales each. For loose sales the value
            // would run past m500, but a null is bound in its place.
            const QByteArray idMesa = "m" + QByteArray::number(aberta ? (i - kVendas) * 10 + 1 : i % kMesas + 1);
            // A loose service is named after its sale, such as "#1000050"; one at a table takes
            // the table's number, "m491" without its letter.
            const QByteArray identificador = avulsa ? "#" + QByteArray::number(i) : idMesa.mid(1);
            sqlite3_bind_text(sessao, 1, idSessao.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(sessao, 2, id.constData(), -1, SQLITE_TRANSIENT);
            if (avulsa)
                sqlite3_bind_null(sessao, 3);
            else
                sqlite3_bind_text(sessao, 3, idMesa.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(sessao, 4, identificador.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(sessao);
            sqlite3_reset(sessao);
        }
        sqlite3_finalize(venda);
        sqlite3_finalize(sessao);
        executar(h, "COMMIT");
        // Gives the query planner statistics on the finished tables, so it must come after the
        // inserts.
        executar(h, "ANALYZE");
    }
};

void BM_CardsDe500MesasSobre1MilhaoDeVendas(benchmark::State& state) {
    // Called only for its effect: the filled database has to be in place before getDb() and the
    // repository are used.
    SharedFixture::get<CardsFixture>();
    SqliteDatabase& db = *SQFLiteHelper().getDb();
    MesaComandaRepository repository;
    const QByteArray sql = MesaComandaRepository::sqlMesas(0).toUtf8();
    double plano = 0;
    int cards = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        cards = int(repository.getVendasAtendimentosMesasSimples().size());
        const double repositorio = double(t.nsecsElapsed()) / 1e9;
        t.restart();
        {
            // The wait for the lock and the preparation of the statement are part of the time
            // compared with the repository's.
            auto guard = db.lock();
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db.handle(), sql.constData(), -1, &st, nullptr);
            // Asking for every column as text makes SQLite produce each value, as a reader of the
            // cards would need; stepping alone would leave that work out.
            while (sqlite3_step(st) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(st); ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
            sqlite3_finalize(st);
        }
        plano += double(t.nsecsElapsed()) / 1e9;
        state.SetIterationTime(repositorio);
    }
    QStringList passos;
    // The plan is read after the timed loop. The pattern is a prefix, so a scan of
    // venda_atendimento would be counted too.
    for (const SqlRow& linha : db.rawQuery(QStringLiteral("EXPLAIN QUERY PLAN ") + QString::fromUtf8(sql)))
        passos << linha.value(QStringLiteral("detail")).toString();
    state.counters["cards"] = cards;
    state.counters["c_api_ms"] = plano * 1e3 / double(state.iterations());
    state.counters["scans_venda"] = double(passos.filter(QRegularExpression(QStringLiteral("^SCAN venda"))).size());
}
BENCHMARK(BM_CardsDe500MesasSobre1MilhaoDeVendas)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// CPU time of this process while the event loop runs for `ms` of wall time.
double cpuDuranteLoop(int ms) {
    // This is CPU time of the whole process, not of this thread alone: 0.04 s used in a window of
    // 2000 ms is 2 % of a core.
    const double antes = processCpuSeconds();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return processCpuSeconds() - antes;
}

std::shared_ptr<MesaComandaStore> cardAberto(int numero) {
    VendaAtendimentoDto a;
    BaseDtoFields base;
    base.id = QStringLiteral("a%1").arg(numero);
    // Each card was opened a different number of minutes ago, from 1 minute for card 1 to 8 h 20
    // min for card 500, so the clocks show different texts.
    base.dataHoraCriado = QDateTime::currentDateTime().addSecs(-numero * 60);
    a.base = base;
    a.idMesa = QStringLiteral("m%1").arg(numero);
    a.identificador = QString::number(numero);
    MesaComandaDto card;
    card.venda = VendaAtendimentoSimpleDto{a, QStringLiteral("v%1").arg(numero), QString(), false, 1};
    card.mesa = MesaConfigDto(std::nullopt, numero);
    return MesaComandaStoreFactory::fromDto(card);
}

void BM_500RelogiosDeCardsOciosos(benchmark::State& state) {
    constexpr int kJanelaMs = 2000;
    double proprios = 0;
    double compartilhado = 0;
    for (auto _ : state) {
        {
            QList<std::shared_ptr<MesaComandaStore>> cards;
            for (int i = 1; i <= kMesas; ++i) cards << cardAberto(i);
            proprios += cpuDuranteLoop(kJanelaMs);
            for (const auto& c : cards) c->dispose();
        }
        {
            QList<std::shared_ptr<MesaComandaStore>> cards;
            for (int i = 1; i <= kMesas; ++i) {
                // Disposed right after it is made, so that the shared timer below is what updates
                // the card during the window.
                cards << cardAberto(i);
                cards.last()->dispose();
            }
            QTimer um;
            // The lambda holds the list by reference; the timer is declared after the list and so
            // is destroyed before it.
            QObject::connect(&um, &QTimer::timeout, [&cards] {
                for (const auto& c : cards) c->atualizarDisplay();
            });
            um.start(1000);
            compartilhado += cpuDuranteLoop(kJanelaMs);
        }
        // The sum stands for this iteration's time only because the registration fixes a single
        // iteration.
        state.SetIterationTime(proprios);
    }
    // Total length of the windows in seconds: one iteration gives 2.0, so 0.04 s of CPU time
    // becomes 2 %.
    const double janelas = double(state.iterations()) * kJanelaMs / 1000.0;
    state.counters["own_timers_core_pct"] = proprios / janelas * 100;
    state.counters["shared_timer_core_pct"] = compartilhado / janelas * 100;
}
BENCHMARK(BM_500RelogiosDeCardsOciosos)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace mesas_comandas_cards_bench
