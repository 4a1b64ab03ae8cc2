// The receivables report over 50,000 receivables of 5,000 customers with their addresses, half
// of them settled by a receipt (and a deleted receipt beside some of those), filtered for every
// situation and sorted by customer, beside the raw joined SELECT of the same rows with SQLite's
// C API on the same connection. Goal: within 2x.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QEventLoop>
#include <chrono>

#include "app/modules/pdv/submodules/venda/testdata/venda_banco_fixture.h"
#include "app/modules/relatorios/submodules/contas_receber/controllers/contas_receber_controller.h"
#include "bench/bench_database.h"

namespace {

constexpr int kClientes = 5000;
constexpr int kContas = 50000;

// Fills the database in one transaction with statements prepared once and rerun, which spares a
// commit and a parse per row. The sale comes first because the receivables and receipts all name
// it.
void contas(SqliteDatabase& db) {
    VendaBancoFixture::inserir(db, "venda", {{"id_venda", "v"}, {"tipo_venda", 1}, {"id_dispositivo", "bench"}});
    db.transaction([&](Transaction& t) {
        t.execute("UPDATE financeiro_config SET tipo_juros = 0, juros_percentual = 2, multa_percentual = 2, carencia = 3");
        auto guard = db.lock();
        const auto preparar = [&](const char* sql) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(db.handle(), sql, -1, &st, nullptr);
            return st;
        };
        sqlite3_stmt* cidade = preparar(
            "INSERT INTO cidade (id_cidade, codigo_cidade, descricao, sigla_estado) VALUES ('sp', 3550308, 'São Paulo', 'SP')");
        sqlite3_step(cidade);
        // One bound id serves twice: c12 becomes both the key and the name 'Cliente c12'.
        sqlite3_stmt* cliente =
            preparar("INSERT INTO cliente (id_cliente, nome, fone, email) VALUES (?1, 'Cliente ' || ?1, '11 9999', 'c@x.com')");
        // One main address per customer; a second would make the joined SELECT return that
        // customer's receivables twice.
        sqlite3_stmt* endereco = preparar(
            "INSERT INTO cliente_endereco (id_cliente_endereco, id_cliente, id_cidade, logradouro, numero, bairro, cep, "
            "principal, nome) VALUES (?1, ?1, 'sp', 'Rua das Flores', '12', 'Centro', '01310-100', 1, 'Casa')");
        sqlite3_stmt* conta = preparar(
            "INSERT INTO conta_pagar_receber (id_conta_pagar_receber, data_hora_criado, tipo_conta, id_cliente, id_venda, "
            "positiva_negativa, valor, vencimento, documento) VALUES (?1, '2025-01-01T10:00:00.000', 0, ?2, 'v', 1, "
            "?3, ?4, ?1)");
        // The key is the receivable's id plus a suffix, as in cpr10-r, so a deleted and a live
        // receipt can stand on the same receivable. The amounts agree: 10 + 0.5 interest + 0.2
        // fine = 10.7.
        sqlite3_stmt* recebimento = preparar(
            "INSERT INTO recebimento_pagamento (id_recebimento_pagamento, data_hora_criado, data_hora_deletado, id_venda, "
            "id_conta_pagar_receber, valor, carencia, tipo_juros, juros_percentual, juros_reais, multa_percentual, "
            "multa_reais, valor_liquido, data_liquidacao, valor_liquidado) VALUES (?1 || ?2, '2025-03-01T10:00:00.000', "
            "?3, 'v', ?1, 10, 0, 0, 2, 0.5, 2, 0.2, 10.7, '2025-03-01T10:00:00.000', 10.7)");
        // SQLITE_TRANSIENT makes SQLite copy the bytes: several callers pass a temporary that is
        // gone before the statement is stepped.
        const auto texto = [](sqlite3_stmt* st, int n, const QByteArray& valor) {
            sqlite3_bind_text(st, n, valor.constData(), int(valor.size()), SQLITE_TRANSIENT);
        };
        // Resetting allows the next run but keeps the bound values, so a parameter holds its last
        // value until it is bound again.
        const auto passo = [](sqlite3_stmt* st) {
            sqlite3_step(st);
            sqlite3_reset(st);
        };
        for (int i = 0; i < kClientes; ++i) {
            const QByteArray id = QByteArray("c") + QByteArray::number(i);
            texto(cliente, 1, id);
            passo(cliente);
            texto(endereco, 1, id);
            passo(endereco);
        }
        // Customers repeat every 5,000 rows, which gives each of them ten receivables. Values run
        // from 10 to 16 and due dates from 2025-01-10 to 2026-02-13 (399 days later).
        for (int i = 0; i < kContas; ++i) {
            const QByteArray id = QByteArray("cpr") + QByteArray::number(i);
            texto(conta, 1, id);
            texto(conta, 2, QByteArray("c") + QByteArray::number(i % kClientes));
            sqlite3_bind_double(conta, 3, 10 + i % 7);
            texto(conta, 4, QDate(2025, 1, 10).addDays(i % 400).toString(Qt::ISODate).toUtf8() + "T00:00:00.000");
            passo(conta);
            // Odd rows stay open, 25,000 of them. Every tenth row gets a deleted receipt before
            // its live one, 5,000 in all, which the report must not count.
            if (i % 2) continue;
            if (i % 10 == 0) {
                texto(recebimento, 1, id);
                texto(recebimento, 2, "-apagado");
                texto(recebimento, 3, "2025-02-01T10:00:00.000");
                passo(recebimento);
            }
            texto(recebimento, 1, id);
            texto(recebimento, 2, "-r");
            // Clears the deletion time left bound by the last deleted receipt; without this the
            // live receipts from row 0 on would be stored as deleted.
            sqlite3_bind_null(recebimento, 3);
            passo(recebimento);
        }
        for (sqlite3_stmt* st : {cidade, cliente, endereco, conta, recebimento}) sqlite3_finalize(st);
        return 0;
    });
}

// The report's joined SELECT of every live receivable, every column read as text.
qint64 selectCru(sqlite3* db) {
    sqlite3_stmt* st = nullptr;
    // The receipt's deletion test sits in the ON clause: in the WHERE, a receivable whose only
    // receipt was deleted would vanish instead of showing without one. The caller must hold the
    // connection's lock.
    sqlite3_prepare_v2(
        db,
        "SELECT conta_pagar_receber.id_conta_pagar_receber, conta_pagar_receber.data_hora_criado, "
        "conta_pagar_receber.tipo_conta, conta_pagar_receber.id_cliente, conta_pagar_receber.positiva_negativa, "
        "conta_pagar_receber.valor, conta_pagar_receber.vencimento, conta_pagar_receber.documento, "
        "rp.id_recebimento_pagamento, rp.valor, rp.carencia, rp.tipo_juros, rp.juros_percentual, rp.juros_reais, "
        "rp.multa_percentual, rp.multa_reais, rp.valor_liquido, rp.data_liquidacao, rp.valor_liquidado, cliente.nome, "
        "cliente.email, cliente.cnpj, cliente.cpf, cliente.rg, cliente.fone, ce.logradouro, ce.numero, ce.cep, "
        "ce.complemento, ce.bairro, ce.ponto_referencia, ce.principal, cidade.descricao, cidade.codigo_cidade, "
        "cidade.sigla_estado FROM conta_pagar_receber LEFT JOIN recebimento_pagamento rp ON rp.id_conta_pagar_receber = "
        "conta_pagar_receber.id_conta_pagar_receber AND rp.data_hora_deletado IS NULL LEFT JOIN cliente ON "
        "conta_pagar_receber.id_cliente = cliente.id_cliente LEFT JOIN cliente_endereco ce ON ce.id_cliente = "
        "cliente.id_cliente AND ce.principal = 1 AND ce.data_hora_deletado IS NULL LEFT JOIN cidade ON cidade.id_cidade "
        "= ce.id_cidade LEFT JOIN venda ON conta_pagar_receber.id_venda = venda.id_venda WHERE "
        "conta_pagar_receber.data_hora_deletado IS NULL",
        -1, &st, nullptr);
    qint64 linhas = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int c = 0; c < sqlite3_column_count(st); ++c) benchmark::DoNotOptimize(sqlite3_column_text(st, c));
        ++linhas;
    }
    sqlite3_finalize(st);
    return linhas;
}

void BM_RelatorioContasReceber(benchmark::State& state) {
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    contas(*db);
    // The read runs where it is asked, so the wall clock times all of it.
    UltimaConsulta::Executor aqui = [](std::function<void()> leitura) {
        // A failure is handed back as the result and not thrown; a null pointer means the read
        // succeeded.
        std::exception_ptr falha;
        try {
            leitura();
        } catch (...) {
            falha = std::current_exception();
        }
        return AsyncResult<std::exception_ptr>::given(falha);
    };
    ContasReceberController controller({std::make_shared<ContasReceberService>(std::make_shared<ContasReceberRepositoryLocal>()),
                                        std::make_shared<FinanceiroConfigRepositoryLocal>(), nullptr, nullptr, aqui});
    using Clock = std::chrono::steady_clock;
    double relatorio = 0;
    double cru = 0;
    for (auto _ : state) {
        const auto inicio = Clock::now();
        QEventLoop laco;
        // The coroutine reaches its captures through this lambda object, so the lambda is named
        // and outlives any suspension. An exception from the filter ends as a benchmark error and
        // still gets to quit(), so the loop below is not left running.
        const auto filtrar = [&]() -> QCoro::Task<> {
            ContasReceberController::Filtros todas{.situacao = ContasReceberSituacao::Qualquer};
            try {
                co_await controller.filtrar(std::move(todas));
            } catch (const std::exception& e) {
                state.SkipWithError(e.what());
            }
            laco.quit();
        };
        QCoro::Task<> filtrando = filtrar();
        // A filter that ended without suspending has already called quit(), which does nothing on
        // a loop not yet started; exec() would then wait forever.
        if (!filtrando.isReady()) laco.exec();
        const auto meio = Clock::now();
        qint64 linhas = 0;
        {
            auto guard = db->lock();
            linhas = selectCru(db->handle());
        }
        const auto fim = Clock::now();
        const double s = std::chrono::duration<double>(meio - inicio).count();
        relatorio += s;
        cru += std::chrono::duration<double>(fim - meio).count();
        state.SetIterationTime(s);
        // Both sides must give one row per receivable, or the ratio would compare unequal work:
        // joining the deleted receipts as well would make 55,000. The check sits outside both
        // timed spans.
        if (controller.contasReceber().size() != kContas || linhas != kContas) state.SkipWithError("not 50,000 rows");
    }
    // Microseconds per iteration, while the benchmark's own time is in milliseconds. The ratio
    // uses the sums: 0.3 s of report over 0.15 s of SELECT gives 2, the limit of the goal.
    state.counters["select_us"] = cru * 1e6 / double(state.iterations());
    state.counters["ratio"] = cru > 0 ? relatorio / cru : 0;
}

// With no fixed count the library chooses the iterations from the manual time and may call the
// function more than once, filling a database anew each time, outside the timing.
BENCHMARK(BM_RelatorioContasReceber)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
