// One cycle of the tax-data poller with 1000 due outbox rows of 1000 products (20 batches of
// 50, each row deleted once its product was accepted, and the one question for the waiting
// count) beside the 20 bare batch requests to the service's double with the same records
// already built, in the same run, after one untimed round of each: "cycle_over_requests" (goal
// at most 1.5).

#include <benchmark/benchmark.h>

#include <QElapsedTimer>

#include "app/modules/dorvak/submodules/sincronizacao_dorvak/services/sincronizacao_dorvak_polling.h"
#include "app/modules/dorvak/testdata/dorvak_service_local.h"
#include "app/modules/produto/repositories/produto_repository_local.h"
#include "app/shared/api/dorvak/produtos_resource.h"
#include "app/shared/api/testdata/dorvak_stand_in.h"
#include "app/shared/sqflite/sqlite_database.h"
#include "bench/bench_database.h"

namespace {

// Saves the products, queues one due row for each, and times poller.executarCiclo() against
// sending prebuilt batches through the same API object. The products must exist before the batches
// are built from them, and the configuration is saved before the poller is made. A cycle empties
// the outbox, so dorvakCicloAgendar has to fill it again before each one. The two sides add up
// their own nanosecond totals, from which the counters are worked out at the end.
constexpr int kDorvakCicloProdutos = 1000;

// Returns the new ids in the order of saving. The database must already hold a subgroup and the
// unit 'UN'; group and subgroup are taken from one row, so they belong together.
QStringList dorvakCicloProdutos(SqliteDatabase& db) {
    const SqlRow ids = db.rawQuery(QStringLiteral("SELECT id_prod_grupo, id_prod_subgrupo FROM prod_subgrupo LIMIT 1")).first();
    const SqlRow unidade = db.rawQuery(QStringLiteral("SELECT id_prod_unidade FROM prod_unidade WHERE descricao = 'UN'")).first();
    ProdutoRepositoryLocal repository;
    QStringList produtos;
    for (int i = 0; i < kDorvakCicloProdutos; ++i) {
        ProdutoDto p = ProdutoDto::novo();
        p.base = BaseDtoFields();
        p.descricao = QStringLiteral("Produto %1").arg(i);
        p.ncm = QStringLiteral("10063021");
        p.prodUnidade.base = BaseDtoFields{unidade["id_prod_unidade"].toString(), {}, {}, {}};
        p.prodUnidade.descricao = QStringLiteral("UN");
        p.prodGrupo.base = BaseDtoFields{ids["id_prod_grupo"].toString(), {}, {}, {}};
        p.prodSubgrupo.base = BaseDtoFields{ids["id_prod_subgrupo"].toString(), {}, {}, {}};
        p.origemMercadoria = OrigemMercadoriaDto::getByCodigo(0);
        produtos << repository.save(p);
    }
    return produtos;
}

// Leaves exactly one row per product: whatever was queued before is deleted in the same
// transaction that inserts the new rows.
void dorvakCicloAgendar(SqliteDatabase& db, const QStringList& produtos) {
    // Ten minutes in the past, so the rows are already due when the cycle runs: at 10:00:00.000
    // they are marked 09:50:00.000.
    const QString antes = QDateTime::currentDateTime().addSecs(-600).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    db.transaction([&](Transaction& txn) {
        txn.execute(QStringLiteral("DELETE FROM sincronizacao_dorvak"));
        for (const QString& id : produtos)
            txn.execute(QStringLiteral("INSERT INTO sincronizacao_dorvak (data_hora_criado, entidade, id_entidade, operacao, "
                                       "data_hora_proximo_envio) VALUES (?, 'produto', ?, 'post', ?)"),
                        {antes, id, antes});
    });
}

void BM_DorvakCycleOfAThousandRowsBesideTheBareRequests(benchmark::State& state) {
    BenchDatabase database;
    DorvakStandIn standIn;
    auto db = SQFLiteHelper().getDb();
    db->execute(QStringLiteral("UPDATE base_centralizada SET ativada = 0"));
    const QStringList produtos = dorvakCicloProdutos(*db);

    auto config = std::make_shared<ConfigDorvakService>(std::make_shared<ConfigDorvakRepositoryLocal>());
    ConfigDorvakDto c;
    c.base = BaseDtoFields();
    c.habilitado = true;
    c.token = QString::fromLatin1(DorvakStandIn::kToken);
    config->saveOrUpdate(c);
    DorvakService::Dependencias d = dorvakDependenciasLocais(config);
    // The API and the outbox service are taken from d so that the poller, the DorvakService and
    // the bare requests all work on the same instances.
    const std::shared_ptr<DorvakApi> api = d.api;
    const std::shared_ptr<SincronizacaoDorvakService> sincronizacoes = d.sincronizacoes;
    auto dorvak = std::make_shared<DorvakService>(d);
    SincronizacaoDorvakPolling poller({config, sincronizacoes, dorvak, api, [c] { return c.idDispositivoPolling; }, [](const QString&) {}});

    // The reference: the same 20 batches, already built, straight to the double.
    QList<QList<ProdutoDorvakContract>> lotes;
    {
        QList<ProdutoDorvakContract> lote;
        for (const ProdutoDorvakDto& p : d.produtos->getProdutosDorvak()) {
            lote << DorvakService::montaProdutoDorvakContract(p);
            // A batch is stored only when full, and exchange leaves an empty one to go on with.
            // 1000 products in batches of 50 give 20 with nothing over; the number of products
            // must stay a multiple of the batch size, or the last ones would be missing from the
            // reference.
            if (lote.size() == SincronizacaoDorvakPolling::kProdutosPorLote) lotes << std::exchange(lote, {});
        }
    }
    const ProdutosResource recurso = api->produtos();

    // One untimed round first: both sides then run on warm connections and a warm cache, as a
    // poller does from its second cycle on.
    dorvakCicloAgendar(*db, produtos);
    poller.executarCiclo();
    for (const QList<ProdutoDorvakContract>& lote : lotes) recurso.salvarLote(lote);

    qint64 cicloNs = 0;
    qint64 pedidosNs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dorvakCicloAgendar(*db, produtos);
        state.ResumeTiming();
        // This timer feeds the counters. The time the benchmark itself reports covers the cycle
        // and the bare requests together.
        QElapsedTimer timer;
        timer.start();
        poller.executarCiclo();
        cicloNs += timer.nsecsElapsed();
        state.PauseTiming();
        // A row left behind means a product was not accepted, and the cycle would have done less
        // work than the requests it is compared with. SkipWithError does not leave the loop body:
        // the rest of this pass still runs.
        if (db->rawQuery(QStringLiteral("SELECT COUNT(*) FROM sincronizacao_dorvak")).first().first().toLongLong() != 0)
            state.SkipWithError("the cycle left rows behind");
        state.ResumeTiming();
        timer.restart();
        for (const QList<ProdutoDorvakContract>& lote : lotes) recurso.salvarLote(lote);
        pedidosNs += timer.nsecsElapsed();
    }
    const double n = double(state.iterations());
    state.counters["batches"] = double(lotes.size());
    // A ratio of totals, not a mean of ratios: 600 ms of cycles over 500 ms of requests gives 1.2,
    // and over 5 iterations cycle_ms is then 120.
    state.counters["cycle_over_requests"] = double(cicloNs) / double(pedidosNs);
    state.counters["cycle_ms"] = double(cicloNs) / 1e6 / n;
    state.counters["requests_ms"] = double(pedidosNs) / 1e6 / n;
}
BENCHMARK(BM_DorvakCycleOfAThousandRowsBesideTheBareRequests)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
