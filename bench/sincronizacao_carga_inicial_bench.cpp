// The initial download of one entity of 100,000 rows (and 300,000, for the peak memory) in pages
// of 1,000 from the centralised base's double over loopback TLS, each page written in a short
// transaction of its own, beside a raw SQLite batch insert of the same rows in one transaction
// plus a nlohmann parse of the same pages' bytes, in the same run. Goals: "download_over_raw" at
// most 2; "peak_growth_kb" (the download's peak above what the process held as it began, the
// highest of the downloads after the first) at 300,000 rows within 10 % of the one at 100,000.
// The first download of a benchmark also pays what is set up once and kept, whatever the rows
// (the connection's page cache filling, and in the process's first benchmark its time zones,
// TLS and statements): "first_peak_kb". The pages are scripted ahead, so the double's
// own work is only sending them, and it keeps no log of the requests, so the peak is the
// client's.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QElapsedTimer>

#include "app/modules/administrativo/sincronizacao/testdata/sangria_sinc_de_teste.h"
#include "app/shared/components/dialogs/loading_dialog_controller.h"
#include "bench/bench_database.h"
#include "bench/centralized_base_bench_session.h"
#include "bench/insercao_crua.h"
#include "bench/peak_memory.h"
#include "testing/test_deployment_settings.h"

namespace {

constexpr int kCargaInicialPagina = 1000;
const QString kCargaInicialCnpj = QStringLiteral("11222333000181");

QList<QByteArray> cargaInicialPaginas(int linhas) {
    QList<QByteArray> paginas;
    for (int inicio = 0; inicio < linhas; inicio += kCargaInicialPagina) {
        nlohmann::ordered_json pagina = nlohmann::ordered_json::array();
        for (int i = inicio; i < std::min(linhas, inicio + kCargaInicialPagina); ++i) {
            const std::string id = QStringLiteral("s%1").arg(i, 6, 10, QLatin1Char('0')).toStdString();
            pagina.push_back({{"id", id},
                              {"dataHoraCriado", "2026-12-01T09:00:00.123456-03:00"},
                              {"dataHoraDeletado", nullptr},
                              {"idDispositivo", "0d9e8f7a-6b5c-4d3e-2f1a-0b9c8d7e6f5a"},
                              {"valor", -1.5},
                              {"idOperador", nullptr}});
        }
        paginas << QByteArray::fromStdString(pagina.dump());
    }
    return paginas;
}

// What the download does at the least: parse every page and insert its rows with one prepared
// statement in one transaction.
void cargaInicialReferencia(sqlite3* db, const QList<QByteArray>& paginas) {
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO sangria (id_sangria, data_hora_criado, data_hora_deletado, valor, id_dispositivo, "
                       "id_operador) VALUES (?, ?, ?, ?, ?, ?)",
                       -1, &stmt, nullptr);
    for (const QByteArray& bytes : paginas) {
        const nlohmann::ordered_json pagina = nlohmann::ordered_json::parse(bytes.constData(), bytes.constData() + bytes.size());
        for (const auto& linha : pagina) {
            const std::string& id = linha.at("id").get_ref<const std::string&>();
            const std::string& criado = linha.at("dataHoraCriado").get_ref<const std::string&>();
            const std::string& dispositivo = linha.at("idDispositivo").get_ref<const std::string&>();
            sqlite3_bind_text(stmt, 1, id.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(stmt, 2, criado.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_null(stmt, 3);
            sqlite3_bind_double(stmt, 4, linha.at("valor").get<double>());
            sqlite3_bind_text(stmt, 5, dispositivo.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_null(stmt, 6);
            if (sqlite3_step(stmt) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
            sqlite3_reset(stmt);
        }
    }
    sqlite3_finalize(stmt);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

void BM_InitialDownloadInPagesBesideARawBatchInsertAndParse(benchmark::State& state) {
    const int linhas = static_cast<int>(state.range(0));
    TestDeploymentSettings::install();
    BenchDatabase database;
    CentralizedBaseBenchSession nuvem{kCargaInicialCnpj};
    FakeCentralizedBase& base = nuvem.base();
    nuvem.autenticar(QStringLiteral("7c1e2d3a-0b4f-4a5e-8d6c-9f0a1b2c3d4e"));
    // The server's and the double's request logs (about 3 kB a page) would count as the
    // download's growth.
    nuvem.semRegistroDePedidos();

    auto db = SQFLiteHelper().getDb();
    // As the engine runs a download: without the queue's triggers.
    db->execute(QStringLiteral("UPDATE base_centralizada SET ativada = 0"));
    const QList<QByteArray> paginas = cargaInicialPaginas(linhas);
    QList<LoopbackResponse> respostas;
    for (const QByteArray& pagina : paginas) respostas << LoopbackResponse::of(200, pagina);
    SangriaSincDeTeste sinc;
    LoadingDialogController loading{QStringLiteral("Carregando")};

    const InsercaoCrua::Conexao referencia = InsercaoCrua::abrir(db->path().toUtf8().constData());
    if (!referencia) {
        state.SkipWithError("cannot open the reference connection");
        return;
    }

    qint64 downloadNs = 0;
    qint64 rawNs = 0;
    double peakKb = 0;
    double firstPeakKb = -1;
    for (auto _ : state) {
        state.PauseTiming();
        base.script(QStringLiteral("GET"), QStringLiteral("sangrias/count"),
                    {LoopbackResponse::of(200, QByteArray("{\"value\":") + QByteArray::number(linhas) + "}")});
        base.script(QStringLiteral("GET"), QStringLiteral("sangrias/carga-inicial-cursor/1000/limit"), respostas);
        PeakMemory::restart();
        const double antesKb = PeakMemory::kb();
        state.ResumeTiming();

        QElapsedTimer timer;
        timer.start();
        sinc.buscarCargaInicial(loading);
        downloadNs += timer.nsecsElapsed();

        state.PauseTiming();
        if (firstPeakKb < 0)
            firstPeakKb = PeakMemory::kb() - antesKb;
        else
            peakKb = std::max(peakKb, PeakMemory::kb() - antesKb);
        if (db->rawQuery(QStringLiteral("SELECT COUNT(*) FROM sangria")).first().first().toLongLong() != linhas) {
            state.SkipWithError("the download did not store every row");
            break;
        }
        db->execute(QStringLiteral("DELETE FROM sangria"));
        state.ResumeTiming();

        timer.restart();
        cargaInicialReferencia(referencia.get(), paginas);
        rawNs += timer.nsecsElapsed();

        state.PauseTiming();
        db->execute(QStringLiteral("DELETE FROM sangria"));
        state.ResumeTiming();
    }
    state.counters["download_over_raw"] = double(downloadNs) / double(rawNs);
    state.counters["download_ms"] = double(downloadNs) / 1e6 / double(state.iterations());
    state.counters["raw_ms"] = double(rawNs) / 1e6 / double(state.iterations());
    state.counters["peak_growth_kb"] = peakKb;
    state.counters["first_peak_kb"] = firstPeakKb;
}
BENCHMARK(BM_InitialDownloadInPagesBesideARawBatchInsertAndParse)
    ->Arg(100000)
    ->Arg(300000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
