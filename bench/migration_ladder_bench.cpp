// The migration ladder from version 1 on a shop's years of sales: 100,000 sales with
// 300,000 items and 100,000 payments, opened once through the application's access point.
// "peak_rss_mb" is the process's peak resident memory over the benchmark, the open included.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/shared/sqflite/sqflite_helper.h"
#include "app/testdata/version1_database.h"
#include "bench/peak_memory.h"
#include "pkg_utils/utils/working_folder.h"

namespace {

// Builds a version 1 file once, then times the opening of a fresh copy of it in each iteration.
// Sales run from id 100 to 100099 and come first, as items and payments point to them. Integer
// division gives each sale three items: i = 0, 1 and 2 go to sale 100, and 299,999 to sale 100099.
// The amounts agree: 3 × 4.5 is 13.5, paid with 20, change 6.5.
const QStringList kSalesHistory = {
    "WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 100099) "
    "INSERT INTO venda (id_venda, data_hora_criado, valor_total_bruto_itens, "
    "valor_total_desconto_reais_itens, valor_total_liquido_itens, desconto_percentual, "
    "desconto_reais, informado_desconto_percentual_ou_reais, valor_total_liquido, valor_pago, "
    "valor_troco, id_cliente) SELECT i, '2024-01-01T10:00:00.000', 13.5, 0, 13.5, 0, 0, 0, 13.5, "
    "20, 6.5, 4 FROM n",
    "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 299999) "
    "INSERT INTO venda_item (id_venda_item, id_venda, id_produto, qtd, cancelado, descricao, "
    "valor_unitario, valor_total_bruto, valor_total_liquido) SELECT 1000 + i, 100 + i / 3, 7, 1, "
    "0, 'Suco', 4.5, 4.5, 4.5 FROM n",
    "WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n WHERE i < 100099) "
    "INSERT INTO venda_forma_pagamento (id_venda_forma_pagamento, id_venda, forma_pagamento, "
    "valor) SELECT 1000 + i, i, 0, 20 FROM n",
};

void BM_LadderFromVersionOne(benchmark::State& state) {
    // Restarted before the model is written, so the peak covers that work too.
    PeakMemory::restart();
    QTemporaryDir folder;
    // Must come before getPath() below, so that the target lies in the temporary folder.
    WorkingFolder::setPath(folder.path());
    const QString model = folder.filePath(QStringLiteral("versao1.db"));
    Version1Database::write(model, kSalesHistory);
    const QString target = SQFLiteHelper().getPath();

    for (auto _ : state) {
        state.PauseTiming();
        // The shared connection has to be closed before its file is replaced.
        SQFLiteHelper::closeDb();
        // QFile::copy does not overwrite: without the removal, later iterations would open a file
        // already migrated.
        QFile::remove(target);
        QFile::copy(model, target);
        state.ResumeTiming();
        // The only timed step: opening the version 1 copy runs the whole ladder.
        benchmark::DoNotOptimize(SQFLiteHelper().getDb());
        state.PauseTiming();
        SQFLiteHelper::closeDb();
        state.ResumeTiming();
    }
    state.counters["peak_rss_mb"] = PeakMemory::kb() / 1024.0;
}

BENCHMARK(BM_LadderFromVersionOne)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
