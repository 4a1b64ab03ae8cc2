// A product update while the tax-data service is linked, with its eight outbox triggers in
// place beside the same writes with them dropped, in the same run:
// - "save_with_over_without": 100 products saved one by one through the product repository,
//   each changing its NCM (goal at most 1.2);
// - "update_with_over_without": the bare UPDATE of the NCM of those 100 products in one
//   transaction, which shows the triggers' own cost without the save around it.

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "app/modules/dorvak/submodules/sincronizacao_dorvak/repositories/sincronizacao_dorvak_repository_local.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/shared/sqflite/batch.h"
#include "bench/bench_database.h"

namespace {

// Writes the same products with the triggers in place and then without them, keeping separate
// times for the two sides. Each pass empties the outbox, writes, checks how many rows were queued,
// drops the triggers, writes again and puts the triggers back. That order matters: the next pass
// starts by counting on them. Both sides go through dorvakBenchEscrever, so they differ only in
// the triggers and in the NCM values written.
constexpr int kDorvakBenchProdutos = 100;

QStringList dorvakBenchTriggers(SqliteDatabase& db) {
    QStringList nomes;
    // The escape makes the underscore literal, since a bare one in LIKE matches any character:
    // 'dorvak_x' is found, 'dorvakx' is not.
    for (const SqlRow& row : db.rawQuery(QStringLiteral(
             "SELECT name FROM sqlite_master WHERE type = 'trigger' AND (name LIKE 'dorvak\\_%' ESCAPE '\\' "
             "OR name = 'delete_sincronizacoes_dorvak')")))
        nomes << row.first().toString();
    return nomes;
}

// Running totals in nanoseconds over all passes, one object for each side.
struct DorvakBenchTempos {
    qint64 salvarNs = 0;
    qint64 updateNs = 0;
};

// Writes each product twice: through the repository, then with a bare UPDATE. The DTOs are changed
// in place and keep the first NCM, while the table ends with the second.
void dorvakBenchEscrever(SqliteDatabase& db, QList<ProdutoDto>& produtos, int rodada, DorvakBenchTempos& tempos) {
    ProdutoRepositoryLocal repository;
    QElapsedTimer timer;
    timer.start();
    for (ProdutoDto& p : produtos) {
        // The round is padded to four digits, so the NCM has eight: round 7 gives 10060007 here
        // and 20060007 below. The different prefixes make the second write change the value again.
        p.ncm = QStringLiteral("1006%1").arg(rodada % 10000, 4, 10, QLatin1Char('0'));
        repository.update(p, false);
    }
    tempos.salvarNs += timer.nsecsElapsed();

    timer.restart();
    db.transaction([&](Transaction& txn) {
        for (const ProdutoDto& p : produtos)
            txn.execute(QStringLiteral("UPDATE produto SET ncm = ? WHERE id_produto = ?"),
                        {QStringLiteral("2006%1").arg(rodada % 10000, 4, 10, QLatin1Char('0')), p.base->id});
    });
    tempos.updateNs += timer.nsecsElapsed();
}

void BM_ProdutoUpdateWithTheTaxDataTriggersBesideWithout(benchmark::State& state) {
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    db->execute(QStringLiteral("UPDATE base_centralizada SET ativada = 0"));
    db->execute(QStringLiteral("INSERT INTO config_dorvak (id_config_dorvak, habilitado, token, id_dispositivo_polling) "
                               "VALUES ('c', 1, 'token-cifrado', '00000000-0000-0000-0000-000000000000')"));
    const QStringList triggers = dorvakBenchTriggers(*db);
    // With a trigger missing, the "with" side would be measured too cheap. The same names are used
    // later to drop them.
    if (triggers.size() != 8) {
        state.SkipWithError("the tax-data triggers are not all in place");
        return;
    }
    // The creating statements are gathered once and run by db->commit at the end of each pass;
    // they must cover every trigger that is dropped.
    Batch recriar;
    SincronizacaoDorvakRepositoryLocal().createTriggers(recriar);

    const SqlRow ids = db->rawQuery(QStringLiteral("SELECT id_prod_grupo, id_prod_subgrupo FROM prod_subgrupo LIMIT 1")).first();
    const SqlRow unidade = db->rawQuery(QStringLiteral("SELECT id_prod_unidade FROM prod_unidade WHERE descricao = 'UN'")).first();
    ProdutoRepositoryLocal repository;
    QList<ProdutoDto> produtos;
    for (int i = 0; i < kDorvakBenchProdutos; ++i) {
        ProdutoDto p = ProdutoDto::novo();
        p.base = BaseDtoFields();
        p.descricao = QStringLiteral("Produto %1").arg(i);
        p.prodUnidade.base = BaseDtoFields{unidade["id_prod_unidade"].toString(), {}, {}, {}};
        p.prodUnidade.descricao = QStringLiteral("UN");
        p.prodGrupo.base = BaseDtoFields{ids["id_prod_grupo"].toString(), {}, {}, {}};
        p.prodSubgrupo.base = BaseDtoFields{ids["id_prod_subgrupo"].toString(), {}, {}, {}};
        p.origemMercadoria = OrigemMercadoriaDto::getByCodigo(0);
        const QString id = repository.save(p);
        // Read back after saving, so that the DTOs carry the stored id, which the bare UPDATE
        // takes from p.base->id.
        produtos << *repository.getById(id, true);
    }

    DorvakBenchTempos com;
    DorvakBenchTempos sem;
    int rodada = 0;
    for (auto _ : state) {
        // Clears what the saves above or the pass before may have queued, so that the count below
        // covers this pass alone. It falls outside the timers behind the counters.
        db->execute(QStringLiteral("DELETE FROM sincronizacao_dorvak"));
        // The round goes up before each call, so the sides take turns: 1 and 2 in the first pass,
        // 3 and 4 in the second. No call repeats the NCM of the one before.
        dorvakBenchEscrever(*db, produtos, ++rodada, com);
        state.PauseTiming();
        const qint64 fila = db->rawQuery(QStringLiteral("SELECT COUNT(*) FROM sincronizacao_dorvak")).first().first().toLongLong();
        // Two writes to each of 100 products must leave 200 rows.
        if (fila != 2L * kDorvakBenchProdutos) state.SkipWithError("the triggers queued another number of rows");
        db->transaction([&](Transaction& txn) {
            // The name is joined to the text because SQL cannot bind an identifier as a parameter.
            for (const QString& nome : triggers) txn.execute(QStringLiteral("DROP TRIGGER ") + nome);
        });
        state.ResumeTiming();

        dorvakBenchEscrever(*db, produtos, ++rodada, sem);

        state.PauseTiming();
        // Without this the next pass would queue nothing and fail the count.
        db->commit(recriar);
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["save_with_over_without"] = double(com.salvarNs) / double(sem.salvarNs);
    // Milliseconds per pass, not per product: a total of 240 ms over 10 passes shows as 24, or
    // 0.24 for each of the 100 saves.
    state.counters["save_with_ms"] = double(com.salvarNs) / 1e6 / n;
    state.counters["save_without_ms"] = double(sem.salvarNs) / 1e6 / n;
    state.counters["update_with_over_without"] = double(com.updateNs) / double(sem.updateNs);
    state.counters["update_with_ms"] = double(com.updateNs) / 1e6 / n;
    state.counters["update_without_ms"] = double(sem.updateNs) / 1e6 / n;
}
BENCHMARK(BM_ProdutoUpdateWithTheTaxDataTriggersBesideWithout)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
