// The NCM tax table of one state (São Paulo's shipped file) loaded by the loader, against a raw
// bound insert of the same rows in one transaction with SQLite's C API on the same connection.
// Beside it, the approximate-tax lookup of a 300-item sale: one getByNcm per item, against
// the same 300 bound selects through the C API.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include "app/modules/administrativo/ncm_config/data_loader/ncm_config_data_loader.h"
#include "app/modules/administrativo/ncm_config/repositories/ncm_config_repository_local.h"
#include "app/modules/app_config/repositories/app_config_default_uf_repository_local.h"
#include "app/modules/app_config/repositories/app_config_repository_local.h"
#include "app/modules/app_config/services/app_config_service.h"
#include "app/modules/administrativo/dados_empresa/repositories/dados_empresa_repository_local.h"
#include "app/shared/data_loader/seed_csv.h"
#include "bench/bench_database.h"
#include "bench/service_against_plain.h"
#include "testing/test_deployment_settings.h"

namespace {

// One state code serves the asset path, the parsing of its rows and each loader call, so the
// loader and the plain insert work on the same state's rows.
const QString kUf = QStringLiteral("SP");

// Each benchmark calls this after constructing its BenchDatabase, and the loader it times or loads
// with takes its settings from this service.
AppConfigService appConfig() {
    return AppConfigService(std::make_shared<AppConfigRepositoryLocal>(), std::make_shared<DadosEmpresaRepositoryLocal>(),
                            std::make_shared<AppConfigDefaultUfRepositoryLocal>());
}

// The rows the loader writes, read once from the same asset.
NcmConfigDataLoader::Leitura linhas() {
    // With "SP" the path becomes load_data/ibptax/TabelaIBPTaxSP26.2.C.csv. The ending is fixed
    // here, so it must move together with the asset the loader reads, or the two halves would
    // write different rows.
    return NcmConfigDataLoader::ler(
        SeedCsv::carregarAsset(QStringLiteral("load_data/ibptax/TabelaIBPTax") + kUf + QStringLiteral("26.2.C.csv")), kUf);
}

// Each row must hold nine values in the order of the column list below: five texts, then four
// reals.
void inserirDireto(sqlite3* h, const QList<QVariantList>& valores) {
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    // The table is emptied inside the same transaction, because the rows of the loader or of an
    // earlier run are still there and the same ids are about to go in again.
    sqlite3_exec(h, "DELETE FROM ncm_config", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h,
                       "INSERT INTO ncm_config (id_ncm_config, data_hora_criado, codigo_ncm, excecao, sigla_estado, "
                       "valor_tributos_nacional_federal, valor_tributos_importados_federal, valor_tributos_estadual, "
                       "valor_tributos_municipal) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &st, nullptr);
    for (const QVariantList& row : valores) {
        // Parameters count from 1 and row positions from 0, so row[0] goes to the first parameter.
        // A null QVariant becomes empty text here, not SQL NULL.
        for (int i = 0; i < 5; ++i) {
            const QByteArray text = row[i].toString().toUtf8();
            // SQLite must take its own copy, since text is destroyed at the end of this pass,
            // before the statement is stepped.
            sqlite3_bind_text(st, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        for (int i = 5; i < 9; ++i) sqlite3_bind_double(st, i + 1, row[i].toDouble());
        sqlite3_step(st);
        // A reset keeps the old bindings, but all nine are bound again for the next row, so
        // nothing carries over.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
}

void BM_CarregarTabelaNcm(benchmark::State& state) {
    TestDeploymentSettings::install();
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    AppConfigService settings = appConfig();
    // The rows are cut out before any timing, so the plain half only binds and inserts. A full
    // statement carries 4,500 arguments, sliced at 0, 9 and so on up to 4,491; one with fewer than
    // nine adds no row.
    QList<QVariantList> valores;
    // The loader writes up to 500 rows a statement, nine values a row.
    for (const Batch::Entry& entry : linhas().comandos)
        for (qsizetype i = 0; i + 9 <= entry.arguments.size(); i += 9) valores.append(entry.arguments.mid(i, 9));
    timeServiceAgainstPlain(
        state, *db, [&] { NcmConfigDataLoader(settings).updateIbptaxFromCsvFile(kUf); },
        [&](sqlite3* h) { inserirDireto(h, valores); });
    state.counters["rows"] = double(db->rawQuery("SELECT COUNT(*) FROM ncm_config").first().first().toLongLong());
}
// Manual time makes the library take the reported time from the helper, and the fixed count keeps
// it from choosing a number of iterations itself.
BENCHMARK(BM_CarregarTabelaNcm)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_GetByNcmVenda300(benchmark::State& state) {
    TestDeploymentSettings::install();
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    AppConfigService settings = appConfig();
    NcmConfigDataLoader(settings).updateIbptaxFromCsvFile(kUf);
    // 300 items spread over the table, one in ten of a code the table lacks.
    QStringList codigos;
    // The order makes the picks below the same on each run over the same file. At least one row is
    // needed, since the row count is the divisor.
    const QList<SqlRow> todos = db->rawQuery("SELECT codigo_ncm FROM ncm_config ORDER BY codigo_ncm");
    // Items 0, 1 and 2 take rows 0, 37 and 74, wrapping at the end of the table, while items 9, 19
    // and so on take the absent code, 30 of the 300.
    for (int i = 0; i < 300; ++i)
        codigos << (i % 10 == 9 ? QStringLiteral("99999999")
                                : todos[(qsizetype(i) * 37) % todos.size()].value(QStringLiteral("codigo_ncm")).toString());
    NcmConfigRepositoryLocal repository;
    int achados = 0;
    timeServiceAgainstPlain(
        state, *db,
        [&] {
            // Cleared on each pass, so the counter reports the finds of one sale and not the sum
            // over the iterations.
            achados = 0;
            for (const QString& codigo : codigos) achados += repository.getByNcm(codigo, QString()).has_value();
        },
        [&](sqlite3* h) {
            // One statement is prepared for the whole sale and bound again for each code.
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(h,
                               "SELECT * FROM ncm_config WHERE (codigo_ncm = ? AND (excecao IS NULL OR length(excecao) = 0)) "
                               "AND data_hora_deletado IS NULL LIMIT 1",
                               -1, &st, nullptr);
            for (const QString& codigo : codigos) {
                const QByteArray text = codigo.toUtf8();
                sqlite3_bind_text(st, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
                while (sqlite3_step(st) == SQLITE_ROW) {
                }
                // Without the reset the next bind would be refused, because SQLite does not bind
                // to a statement that has been stepped and not reset.
                sqlite3_reset(st);
            }
            sqlite3_finalize(st);
        });
    state.counters["found"] = achados;
}
BENCHMARK(BM_GetByNcmVenda300)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
