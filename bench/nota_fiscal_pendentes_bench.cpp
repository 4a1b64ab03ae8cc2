// The pending list's read (`getPendentes`) over 550,000 stored documents, 1,100 of them still
// waiting (offline, not sent or undetermined), against the very statement the repository runs,
// stepped with SQLite's C API on a copy of the same file that carries an index on the
// situation. "plain_us" is the indexed copy's time and "ratio" the application's over it.
// Goal: ratio at most 2 (the mapping of the rows to records), so the list never scans the table.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QDir>

#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "bench/bench_database.h"
#include "testing/temp_folder.h"

namespace {

constexpr int kLinhasPendentes = 550000;
const QByteArray kXmlPendente(600, 'x');

// Authorised documents of two devices over a year, every 500th one waiting offline (every
// other of those undetermined, every third archived).
void preencherPendentes(SqliteDatabase& db) {
    auto guard = db.lock();
    sqlite3* h = db.handle();
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h,
                       "INSERT INTO nota_fiscal (id_nota_fiscal, data_hora_criado, modelo, is_ambiente_producao, chave_acesso, "
                       "serie, numero, data_hora_emissao, cnf, valor_total, xml_enviado_autorizacao, situacao, is_offline, "
                       "is_pendente, is_arquivada, id_dispositivo) VALUES (?, ?, '65', 1, ?, 1, ?, ?, '1', 10, ?, ?, ?, ?, ?, ?)",
                       -1, &st, nullptr);
    const QDateTime inicio(QDate(2025, 1, 1), QTime(8, 0));
    for (int i = 1; i <= kLinhasPendentes; ++i) {
        const bool pendente = i % 500 == 0;
        const QByteArray id = "nf-" + QByteArray::number(i);
        const QByteArray chave = "chave-" + QByteArray::number(i);
        const QByteArray quando = inicio.addSecs(qint64(i) * 57).toString(Qt::ISODateWithMs).toUtf8();
        const QByteArray dispositivo = i % 2 ? "disp-1" : "disp-2";
        sqlite3_bind_text(st, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, quando.constData(), int(quando.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, chave.constData(), int(chave.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 4, i);
        sqlite3_bind_text(st, 5, quando.constData(), int(quando.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(st, 6, kXmlPendente.constData(), int(kXmlPendente.size()), SQLITE_STATIC);
        sqlite3_bind_int(st, 7, pendente ? (i % 1000 == 0 ? 9 : 0) : 1);
        sqlite3_bind_int(st, 8, pendente ? 1 : 0);
        sqlite3_bind_int(st, 9, pendente ? 1 : 0);
        sqlite3_bind_int(st, 10, pendente && i % 1500 == 0 ? 1 : 0);
        sqlite3_bind_text(st, 11, dispositivo.constData(), int(dispositivo.size()), SQLITE_TRANSIENT);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
}

// The statement getPendentes runs for the filter, with its arguments, as SQLite prepared it.
struct ConsultaPendentes {
    QByteArray sql;
    QList<QByteArray> textos;
    QList<qint64> inteiros;
};

// Every row of the statement with every column read, as the repository reads them.
qint64 lerPendentes(sqlite3* h, const ConsultaPendentes& c) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, c.sql.constData(), -1, &st, nullptr);
    int n = 1;
    for (const QByteArray& t : c.textos) sqlite3_bind_text(st, n++, t.constData(), int(t.size()), SQLITE_STATIC);
    for (qint64 v : c.inteiros) sqlite3_bind_int64(st, n++, v);
    qint64 bytes = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int col = 0; col < sqlite3_column_count(st); ++col) {
            sqlite3_column_blob(st, col);
            bytes += sqlite3_column_bytes(st, col);
        }
    }
    sqlite3_finalize(st);
    return bytes;
}

void BM_GetPendentes(benchmark::State& state) {
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    preencherPendentes(*db);
    TempFolder pasta;
    const QByteArray copia = QDir(pasta.path()).filePath(QStringLiteral("indexada.db")).toUtf8();
    {
        auto guard = db->lock();
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db->handle(), "VACUUM INTO ?", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, copia.constData(), int(copia.size()), SQLITE_STATIC);
        sqlite3_step(st);
        sqlite3_finalize(st);
    }
    sqlite3* indexada = nullptr;
    sqlite3_open_v2(copia.constData(), &indexada, SQLITE_OPEN_READWRITE, nullptr);
    // No ANALYZE, as the application's file has none: with statistics SQLite would scan for a
    // column of three values and the reference would measure a scan.
    sqlite3_exec(indexada, "DROP INDEX IF EXISTS idx_nota_fiscal_situacao; "
                           "CREATE INDEX idx_nota_fiscal_situacao_copia ON nota_fiscal (situacao);",
                 nullptr, nullptr, nullptr);

    NotaFiscalRepositoryLocal repository;
    NotaFiscalRepositoryLocal::FiltroPendentes filtro;
    const bool doDispositivo = state.range(0) == 1;
    if (doDispositivo) filtro.idDispositivo = QStringLiteral("disp-2");  // the device holding the waiting ones
    filtro.arquivada = false;
    ConsultaPendentes consulta;
    consulta.sql = "SELECT * FROM nota_fiscal WHERE (is_pendente = 1 AND situacao IN (9, 0)";
    if (doDispositivo) {
        consulta.sql += " AND id_dispositivo = ?";
        consulta.textos << "disp-2";
    }
    consulta.sql += " AND is_arquivada = ?) AND data_hora_deletado IS NULL";
    consulta.inteiros << 0;

    using Clock = std::chrono::steady_clock;
    double aplicacao = 0;
    double referencia = 0;
    qsizetype linhas = 0;
    for (auto _ : state) {
        const auto inicio = Clock::now();
        const QList<NotaFiscalDto> lidas = repository.getPendentes(filtro);
        const auto meio = Clock::now();
        benchmark::DoNotOptimize(lerPendentes(indexada, consulta));
        const auto fim = Clock::now();
        linhas = lidas.size();
        const double s = std::chrono::duration<double>(meio - inicio).count();
        aplicacao += s;
        referencia += std::chrono::duration<double>(fim - meio).count();
        state.SetIterationTime(s);
    }
    sqlite3_close(indexada);
    state.counters["rows"] = double(linhas);
    state.counters["plain_us"] = benchmark::Counter(referencia * 1e6 / double(state.iterations()));
    state.counters["ratio"] = referencia > 0 ? aplicacao / referencia : 0;
}

// 0: every device; 1: one device (the pre-filtered list of a series).
BENCHMARK(BM_GetPendentes)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
