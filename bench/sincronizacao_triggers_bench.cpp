// The writes of the 12 tables whose changes the outbox triggers queue (an insert and an update of
// each of 50 rows per table, in one transaction, on this device while the centralised base is
// active), with the queue triggers in place beside the same writes with them dropped, in the same
// run. Goal: "with_over_without" at most 1.2.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <vector>

#include "app/modules/administrativo/sincronizacao/repositories/sincronizacao_repository_local.h"
#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "bench/bench_database.h"

namespace {

const QString kSincTriggersDispositivo = QStringLiteral("d-bench");
constexpr int kSincTriggersLinhas = 50;

const QStringList kSincTriggersGenericas{
    QStringLiteral("nota_fiscal"), QStringLiteral("econf"), QStringLiteral("nota_fiscal_inutilizacao"),
    QStringLiteral("fechamento_caixa"), QStringLiteral("fechamento_caixa_forma_pagamento"), QStringLiteral("sangria"),
    QStringLiteral("suprimento"), QStringLiteral("dispositivo_cliente"), QStringLiteral("log_autenticacao"),
    QStringLiteral("cupom_troca")};

// A table's statements of a round, their texts built once so that both phases time only the
// writes: the INSERT of a minimal row and the UPDATE of it that the triggers see.
struct SincTriggersEscrita {
    InsercaoMinima insercao;
    QString atualizacao;
};

struct SincTriggersEscritas {
    explicit SincTriggersEscritas(DatabaseExecutor& db)
        : venda{InsercaoMinima(db, QStringLiteral("venda"), {"id_venda", "tipo_venda", "id_dispositivo"}),
                QStringLiteral("UPDATE venda SET data_hora_deletado = '2026-01-01T10:00:00' WHERE id_venda = ?")},
          devolucao{InsercaoMinima(db, QStringLiteral("devolucao_fornecedor"), {"id_devolucao_fornecedor"}),
                    QStringLiteral("UPDATE devolucao_fornecedor SET id_nota_fiscal = ? WHERE id_devolucao_fornecedor = ?")} {
        for (const QString& tabela : kSincTriggersGenericas)
            // A voided range is unique by its first and last numbers.
            genericas.push_back(
                {InsercaoMinima(db, tabela,
                                {QStringLiteral("id_") + tabela, "id_dispositivo", "numeracao_inicial", "numeracao_final"}),
                 QStringLiteral("UPDATE %1 SET id_%1 = id_%1 WHERE id_%1 = ?").arg(tabela)});
    }

    SincTriggersEscrita venda;
    SincTriggersEscrita devolucao;
    std::vector<SincTriggersEscrita> genericas;
};

void sincTriggersRodada(Transaction& txn, const SincTriggersEscritas& escritas, int rodada) {
    for (int i = 0; i < kSincTriggersLinhas; ++i) {
        const QString id = QStringLiteral("r%1-%2").arg(rodada).arg(i);
        escritas.venda.insercao.inserir(txn, {id, 1, kSincTriggersDispositivo});
        txn.execute(escritas.venda.atualizacao, {id});
        const QVariantList linha{id, kSincTriggersDispositivo, i, i};
        for (const SincTriggersEscrita& generica : escritas.genericas) {
            generica.insercao.inserir(txn, linha);
            txn.execute(generica.atualizacao, {id});
        }
        // Linked to this device's note, written just above.
        escritas.devolucao.insercao.inserir(txn, {id});
        txn.execute(escritas.devolucao.atualizacao, {id, id});
    }
}

void sincTriggersEscrever(SqliteDatabase& db, const SincTriggersEscritas& escritas, int rodada) {
    db.transaction([&](Transaction& txn) { sincTriggersRodada(txn, escritas, rodada); });
}

// A dropped or created trigger makes SQLite compile each statement again at its next run: a round
// written and undone compiles them, untimed, so that the timed round runs them as the counter
// does, long after its triggers were made.
void sincTriggersCompilar(SqliteDatabase& db, const SincTriggersEscritas& escritas) {
    struct Desfeita {};
    try {
        db.transaction([&](Transaction& txn) {
            sincTriggersRodada(txn, escritas, 0);
            throw Desfeita{};
        });
    } catch (const Desfeita&) {
    }
}

void sincTriggersLimpar(SqliteDatabase& db) {
    db.transaction([&](Transaction& txn) {
        for (const QString& tabela : kSincTriggersGenericas + QStringList{"venda", "devolucao_fornecedor", "sincronizacao"})
            txn.execute(QStringLiteral("DELETE FROM ") + tabela);
    });
}

QStringList sincTriggersDaFila(SqliteDatabase& db) {
    QStringList nomes;
    for (const SqlRow& row : db.rawQuery(QStringLiteral(
             "SELECT name FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'sincronizacao\\_%' ESCAPE '\\'")))
        nomes << row.first().toString();
    return nomes;
}

void BM_QueuedTablesWritesWithTheOutboxTriggersBesideWithout(benchmark::State& state) {
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    db->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    db->execute(QStringLiteral("UPDATE base_centralizada SET ativada = 1, carga_inicial = 1, id_dispositivo = ?"),
                {kSincTriggersDispositivo});
    const QStringList triggers = sincTriggersDaFila(*db);
    if (triggers.size() != 25) {
        state.SkipWithError("the outbox triggers are not all in place");
        return;
    }
    Batch recriar;
    SincronizacaoRepositoryLocal::createTrigger(recriar, QStringLiteral("venda"));
    SincronizacaoRepositoryLocal::createTrigger(recriar, QStringLiteral("devolucao_fornecedor"));
    for (const QString& tabela : kSincTriggersGenericas) SincronizacaoRepositoryLocal::createTrigger(recriar, tabela);
    const SincTriggersEscritas escritas(*db);
    sincTriggersCompilar(*db, escritas);

    qint64 withNs = 0;
    qint64 withoutNs = 0;
    int rodada = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        sincTriggersEscrever(*db, escritas, ++rodada);
        withNs += timer.nsecsElapsed();

        state.PauseTiming();
        const qint64 fila = db->rawQuery(QStringLiteral("SELECT COUNT(*) FROM sincronizacao")).first().first().toLongLong();
        if (fila != kSincTriggersLinhas * 23L)
            state.SkipWithError("the triggers queued another number of rows");
        sincTriggersLimpar(*db);
        db->transaction([&](Transaction& txn) {
            for (const QString& nome : triggers) txn.execute(QStringLiteral("DROP TRIGGER ") + nome);
        });
        sincTriggersCompilar(*db, escritas);
        state.ResumeTiming();

        timer.restart();
        sincTriggersEscrever(*db, escritas, ++rodada);
        withoutNs += timer.nsecsElapsed();

        state.PauseTiming();
        sincTriggersLimpar(*db);
        db->commit(recriar);
        sincTriggersCompilar(*db, escritas);
        state.ResumeTiming();
    }
    state.counters["with_over_without"] = double(withNs) / double(withoutNs);
    state.counters["with_ms"] = double(withNs) / 1e6 / double(state.iterations());
    state.counters["without_ms"] = double(withoutNs) / 1e6 / double(state.iterations());
}
BENCHMARK(BM_QueuedTablesWritesWithTheOutboxTriggersBesideWithout)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
