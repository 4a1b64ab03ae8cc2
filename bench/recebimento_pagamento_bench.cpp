// The instalment receipt screen's load of a customer's 500 open instalments (each prepared with
// its interest and fine) among 100,000 customers with one received instalment each, beside a raw
// SELECT of the same 500 open rows with SQLite's C API on the same connection. Goal: within 2x.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QEventLoop>

#include "app/modules/administrativo/financeiro_config/services/financeiro_config_service.h"
#include "app/modules/conta_pagar_receber/services/conta_pagar_receber_service.h"
#include "app/modules/conta_pagar_receber/submodules/recebimento_pagamento/controllers/recebimento_pagamento_controller.h"
#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "bench/bench_database.h"
#include "bench/process_cpu.h"

namespace {

// 100,000 customers, each with one instalment of an old sale received, and customer "ana" with
// `abertas` open instalments of it, due month after month.
void contasRecebimento(SqliteDatabase& db, int clientes, int abertas) {
    // Written first because every instalment and receipt below names this sale.
    VendaBancoFixture::inserir(db, "venda", {{"id_venda", "antiga"}, {"tipo_venda", 1}, {"id_dispositivo", "bench"}});
    // A single transaction spares a commit for each of the roughly 300,500 rows.
    db.transaction([&](Transaction& t) {
        t.execute("INSERT INTO cliente (id_cliente, nome) VALUES ('ana', 'Ana')");
        // Rates above zero give the load interest and a fine to work out. This is an UPDATE, so it
        // depends on the configuration row being there already.
        t.execute("UPDATE financeiro_config SET tipo_juros = 0, juros_percentual = 2, multa_percentual = 2, carencia = 3");
        auto guard = db.lock();
        // The caller owns the returned statement and must finalize it.
        const auto preparar = [&](const char* sql) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db.handle(), sql, -1, &st, nullptr);
            return st;
        };
        sqlite3_stmt* cliente = preparar("INSERT INTO cliente (id_cliente, nome) VALUES (?1, ?1)");
        // ?1 serves as both id and document, ?2 is the customer and ?3 the due date; the amount is
        // always 10.
        sqlite3_stmt* conta = preparar(
            "INSERT INTO conta_pagar_receber (id_conta_pagar_receber, data_hora_criado, tipo_conta, id_cliente, id_venda, "
            "positiva_negativa, valor, vencimento, documento) VALUES (?1, '2025-01-01T10:00:00.000', 0, ?2, 'antiga', 1, "
            "10, ?3, ?1)");
        // The receipt's id is derived from its instalment: "cprc7" gives "rcprc7". With interest
        // and fine at zero, the net and settled amounts equal the instalment's 10.
        sqlite3_stmt* recebimento = preparar(
            "INSERT INTO recebimento_pagamento (id_recebimento_pagamento, data_hora_criado, id_venda, "
            "id_conta_pagar_receber, valor, carencia, tipo_juros, juros_percentual, juros_reais, multa_percentual, "
            "multa_reais, valor_liquido, data_liquidacao, valor_liquidado) VALUES ('r' || ?1, '2025-02-01T10:00:00.000', "
            "'antiga', ?1, 10, 0, 0, 0, 0, 0, 0, 10, '2025-02-01T10:00:00.000', 10)");
        // SQLite copies the text during the call, so callers may pass temporaries such as "cpr" +
        // id.
        const auto texto = [](sqlite3_stmt* st, int n, const QByteArray& valor) {
            sqlite3_bind_text(st, n, valor.constData(), int(valor.size()), SQLITE_TRANSIENT);
        };
        // A reset keeps the bindings, so a parameter holds its last value until texto binds it
        // again.
        const auto passo = [](sqlite3_stmt* st) {
            sqlite3_step(st);
            sqlite3_reset(st);
        };
        // Parents go in before the rows that name them: customer "c7", then instalment "cprc7",
        // then its receipt.
        for (int i = 0; i < clientes; ++i) {
            const QByteArray id = QByteArray("c") + QByteArray::number(i);
            texto(cliente, 1, id);
            passo(cliente);
            texto(conta, 1, "cpr" + id);
            texto(conta, 2, id);
            texto(conta, 3, "2025-02-01T00:00:00.000");
            passo(conta);
            texto(recebimento, 1, "cpr" + id);
            passo(recebimento);
        }
        // No receipt is written here, and that absence is what makes these instalments open.
        for (int i = 0; i < abertas; ++i) {
            texto(conta, 1, QByteArray("ana") + QByteArray::number(i));
            texto(conta, 2, "ana");
            // Due dates wrap after 24 months: i = 0 falls on 2025-01-10, i = 23 on 2026-12-10, and
            // i = 24 on 2025-01-10 again. With 500 instalments, each date is shared by 20 or 21 of
            // them.
            texto(conta, 3, QDate(2025, 1, 10).addMonths(i % 24).toString(Qt::ISODate).toUtf8() + "T00:00:00.000");
            passo(conta);
        }
        for (sqlite3_stmt* st : {cliente, conta, recebimento}) sqlite3_finalize(st);
        return 0;
    });
}

// Every column of Ana's open receivables (live, no live receipt), by due date, read with the C
// API.
qint64 selectCruRecebimento(SqliteDatabase& db) {
    auto guard = db.lock();
    sqlite3_stmt* st = nullptr;
    // A deleted receipt does not count, so its instalment would be open again.
    sqlite3_prepare_v2(db.handle(),
                       "SELECT * FROM conta_pagar_receber WHERE id_cliente = 'ana' AND NOT EXISTS (SELECT 1 FROM "
                       "recebimento_pagamento r WHERE r.id_conta_pagar_receber = conta_pagar_receber.id_conta_pagar_receber "
                       "AND r.data_hora_deletado IS NULL) AND data_hora_deletado IS NULL ORDER BY vencimento",
                       -1, &st, nullptr);
    qint64 linhas = 0;
    // Any result but a row ends the loop, an error included; the returned count lets the caller
    // notice a short read.
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        ++linhas;
    }
    sqlite3_finalize(st);
    return linhas;
}

void BM_RecebimentosDoCliente(benchmark::State& state) {
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    // Filled outside the timed loop, but the library may call this function several times while it
    // settles the iteration count, and each call fills a new database.
    contasRecebimento(*db, 100000, 500);
    const auto contasService = std::make_shared<ContaPagarReceberService>(std::make_shared<ContaPagarReceberRepositoryLocal>());
    const auto financeiro = std::make_shared<FinanceiroConfigService>(std::make_shared<FinanceiroConfigRepositoryLocal>(), nullptr);
    VendaDto venda;
    VendaClienteDto ana;
    ana.idCliente = QStringLiteral("ana");
    venda.cliente = ana;
    double cru = 0;
    double tela = 0;
    for (auto _ : state) {
        // A new controller for each iteration, so no load finds rows left by the one before.
        RecebimentoPagamentoController controller(contasService, financeiro, nullptr);
        controller.setVenda(venda);
        // The reads run on a worker, whose time the process clock counts too.
        const double inicio = processCpuSeconds();
        QEventLoop laco;
        // The closure needs a name: a coroutine lambda reads its captures through the closure
        // object, which must outlive every suspension.
        const auto carregar = [&]() -> QCoro::Task<> {
            QCoro::Task<> carga = controller.load();
            try {
                // An exception thrown inside the load surfaces at this await. Catching it here
                // means quit is still reached and the event loop cannot wait forever.
                co_await std::move(carga);
            } catch (const std::exception& e) {
                state.SkipWithError(e.what());
            }
            laco.quit();
        };
        QCoro::Task<> carregando = carregar();
        // A load that finished without suspending has already called quit, which does nothing to a
        // loop not yet running; exec would then never return.
        if (!carregando.isReady()) laco.exec();
        // This reading closes the load's span and opens the SELECT's: clocks of 1.000, 1.004 and
        // 1.006 s give 4 ms against 2 ms, a ratio of 2.
        const double meio = processCpuSeconds();
        const qint64 linhas = selectCruRecebimento(*db);
        const double fim = processCpuSeconds();
        tela += meio - inicio;
        cru += fim - meio;
        state.SetIterationTime(meio - inicio);
        // Both sides must see all 500 rows, or the ratio would compare different amounts of work.
        if (controller.recebimentosPagamentos().size() != 500 || linhas != 500) state.SkipWithError("not 500 instalments");
    }
    state.counters["select_us"] = cru * 1e6 / double(state.iterations());
    state.counters["ratio"] = cru > 0 ? tela / cru : 0;
}

// The manual time is processor seconds, not wall time, and the library chooses the number of
// iterations from it.
BENCHMARK(BM_RecebimentosDoCliente)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
