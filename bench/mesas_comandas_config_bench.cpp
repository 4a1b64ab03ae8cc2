// What the tables-and-tabs settings cost, each beside a reference measured in the same run:
// saving 500 new tables (one transaction each, as the list page saves) against the same rows
// inserted with SQLite's C API one commit each ("commits_us", goal: ratio at most 1.2) and in
// one transaction ("one_txn_us"); adding a range of 10,000 numbers against std::sort of 10,000
// integers ("sort_us", goal: at most 10×); and 300 QR codes with their archive, made on a
// worker thread as the page makes them, against a plain loop of zxing, QImage::save and libzip
// ("plain_us", goal: at most 1.2×).

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QtConcurrent/QtConcurrentRun>
#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>
#include <algorithm>
#include <chrono>
#include <random>
#include <sqlite3.h>
#include <zip.h>

#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/controllers/mesa_config_controller.h"
#include "app/modules/administrativo/config_mesas_comandas/submodules/mesa_config/services/mesa_config_service.h"
#include "app/modules/administrativo/config_mesas_comandas/utils/qr_code_mesas_comandas_utils.h"
#include "app/shared/dtos/uuid.h"
#include "app/shared/utils/endereco_loja_online_utils.h"
#include "bench/bench_database.h"
#include "pkg_utils/utils/custom_temporary_directory.h"

namespace mesas_comandas_config_bench {

using SteadyClock = std::chrono::steady_clock;

// Times three settings operations through the application's classes, each followed in the same
// iteration by a bare reference doing comparable work. Consecutive clock readings split an
// iteration into the two parts, so their order matters: whatever lies between two readings is
// charged to one side. Only the application's part is reported as the iteration time; the
// reference goes into a counter, and "ratio" divides the two totals.
double segundos(SteadyClock::time_point de, SteadyClock::time_point ate) { return std::chrono::duration<double>(ate - de).count(); }

// 500 table rows inserted with the C API, each in its own transaction or all in one.
void inserirMesas(sqlite3* db, bool umaTransacao) {
    // Made once and bound to all 500 rows, so formatting the time adds nothing per insert.
    const QByteArray agora = BaseDtoTime::toIso(BaseDtoTime::now()).toUtf8();
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO mesa_config (id_mesa_config, data_hora_criado, data_hora_ultima_alteracao, numero, "
                       "bloqueada, versao) VALUES (?, ?, ?, ?, 0, 2)",
                       -1, &insert, nullptr);
    // IMMEDIATE takes the write lock at the start instead of at the first insert.
    if (umaTransacao) sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    for (int n = 1; n <= 500; ++n) {
        if (!umaTransacao) sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // A fresh id for every row, since numbers 1 to 500 are inserted again on each call while
        // the earlier rows are still in the table.
        const QByteArray id = Uuid::v1().toUtf8();
        sqlite3_bind_text(insert, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, agora.constData(), int(agora.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 3, agora.constData(), int(agora.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(insert, 4, n);
        sqlite3_step(insert);
        sqlite3_reset(insert);
        if (!umaTransacao) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    if (umaTransacao) sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_finalize(insert);
}

void BM_Salvar500Mesas(benchmark::State& state) {
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    auto service = std::make_shared<MesaConfigService>();
    double commits = 0;
    double umaTransacao = 0;
    double salvar = 0;
    for (auto _ : state) {
        // A new controller each time, so no number from the last iteration is left in it. Filling
        // it happens before the first clock reading and is not measured.
        MesaConfigController controller(service, nullptr);
        controller.adicionar(1, 500);
        const auto inicio = SteadyClock::now();
        controller.save();
        const auto meio = SteadyClock::now();
        {
            // The raw handle is used outside SqliteDatabase's own calls, so the connection is
            // locked for the whole batch; the block releases it before the next reading.
            auto guard = db->lock();
            inserirMesas(db->handle(), false);
        }
        const auto depoisCommits = SteadyClock::now();
        {
            auto guard = db->lock();
            inserirMesas(db->handle(), true);
        }
        const auto fim = SteadyClock::now();
        salvar += segundos(inicio, meio);
        commits += segundos(meio, depoisCommits);
        umaTransacao += segundos(depoisCommits, fim);
        state.SetIterationTime(segundos(inicio, meio));
        // Removes the 1,500 rows of this iteration, 500 from the save and 500 from each reference,
        // so the next one starts from an empty table. It falls outside the time reported.
        db->execute(QStringLiteral("DELETE FROM mesa_config"));
    }
    const double n = double(state.iterations());
    // Microseconds for all 500 commits, averaged over the iterations, not for one commit: 1.5 s
    // over three iterations gives 500,000.
    state.counters["commits_us"] = commits * 1e6 / n;
    state.counters["one_txn_us"] = umaTransacao * 1e6 / n;
    // A save total of 1.2 s against 1.0 s of plain commits gives 1.2, the limit of the goal.
    state.counters["ratio"] = commits > 0 ? salvar / commits : 0;
}
BENCHMARK(BM_Salvar500Mesas)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AdicionarFaixa10000(benchmark::State& state) {
    // The fixed seed gives the same 10,000 integers, from 0 to 999,999, in every run.
    std::mt19937 aleatorio(42);
    std::vector<int> base(10000);
    for (int& v : base) v = int(aleatorio() % 1000000);
    double faixa = 0;
    double ordenar = 0;
    for (auto _ : state) {
        // No service is passed: this benchmark works on the controller's numbers in memory and
        // never saves.
        MesaConfigController controller(nullptr, nullptr);
        // Prepares a list with a hole, so the timed range meets numbers already present, the gap
        // left by the removal and a new stretch above 5000.
        controller.adicionar(1, 5000);
        controller.remover(2000, 3000);
        // Each iteration sorts a fresh unsorted copy, made before the clock starts; sorting the
        // same vector again would time input already in order.
        std::vector<int> copia = base;
        const auto inicio = SteadyClock::now();
        controller.adicionar(1, 10000);
        const auto meio = SteadyClock::now();
        std::sort(copia.begin(), copia.end());
        const auto fim = SteadyClock::now();
        // Keeps the compiler from dropping a sort whose result is not used.
        benchmark::DoNotOptimize(copia.data());
        faixa += segundos(inicio, meio);
        ordenar += segundos(meio, fim);
        state.SetIterationTime(segundos(inicio, meio));
    }
    state.counters["sort_us"] = ordenar * 1e6 / double(state.iterations());
    state.counters["ratio"] = ordenar > 0 ? faixa / ordenar : 0;
}
BENCHMARK(BM_AdicionarFaixa10000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Shared by the application's setting and the plain loop's address, so both encode text under the
// same domain.
constexpr const char* kDominio = "menu.exemplo.test";

// The reference: the same 300 framed pictures and their archive, written straight.
void qrCodesSimples(const QString& pasta) {
    QStringList arquivos;
    for (int n = 1; n <= 300; ++n) {
        const std::wstring url = QStringLiteral("https://loja.%1/#/mesa/%2")
                                     .arg(QLatin1String(kDominio))
                                     .arg(n)
                                     .toStdWString();
        // Asking for 1 by 1 with no margin gives the smallest matrix, one cell per module; the
        // scaling is done by the drawing below.
        const ZXing::BitMatrix m =
            ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode).setEccLevel(2).setMargin(0).encode(url, 1, 1);
        // 580 pixels are 500 for the code and a white frame of 40 on each side.
        QImage imagem(580, 580, QImage::Format_RGB32);
        imagem.fill(Qt::white);
        QPainter p(&imagem);
        const int lado = m.width();
        // Each cell's size is the difference between two rounded edges, so neighbours meet without
        // gaps and the code fills exactly 500 pixels. With 33 modules, cell 0 runs from 0 to 15
        // and cell 6 from 90 to 106, one pixel wider.
        for (int y = 0; y < lado; ++y)
            for (int x = 0; x < lado; ++x)
                if (m.get(x, y)) p.fillRect(40 + x * 500 / lado, 40 + y * 500 / lado, (x + 1) * 500 / lado - x * 500 / lado,
                                            (y + 1) * 500 / lado - y * 500 / lado, Qt::black);
        // The painter must let go of the image before it is saved.
        p.end();
        const QString caminho = pasta + QStringLiteral("/simples_%1.png").arg(n);
        imagem.save(caminho, "PNG");
        arquivos << caminho;
    }
    int erro = 0;
    // ZIP_TRUNCATE discards the archive left by the iteration before.
    zip_t* zip = zip_open(QFile::encodeName(pasta + QStringLiteral("/simples.zip")).constData(), ZIP_CREATE | ZIP_TRUNCATE, &erro);
    for (const QString& arquivo : arquivos) {
        // Start 0 and length -1 mean the whole file. libzip reads it only in zip_close, so the
        // pictures must stay on disk until then; compression also happens there.
        zip_source_t* fonte = zip_source_file(zip, QFile::encodeName(arquivo).constData(), 0, -1);
        const zip_int64_t indice = zip_file_add(zip, QFileInfo(arquivo).fileName().toUtf8().constData(), fonte, ZIP_FL_OVERWRITE);
        zip_set_file_compression(zip, zip_uint64_t(indice), ZIP_CM_DEFLATE, 0);
    }
    zip_close(zip);
}

void BM_Gerar300QRCodes(benchmark::State& state) {
    BenchDatabase database;
    // Set before the worker starts, since the generation needs the domain.
    qputenv(EnderecoLojaOnlineUtils::kDominioMenuDigitalSetting, kDominio);
    QList<QRCodeMesasComandasUtils::QRCodeContent> conteudos;
    for (int n = 1; n <= 300; ++n) conteudos << QRCodeMesasComandasUtils::QRCodeContent{QStringLiteral("loja"), n, true};
    const QString pasta = getCustomTemporaryDirectory();
    double gerar = 0;
    double simples = 0;
    for (auto _ : state) {
        const auto inicio = SteadyClock::now();
        // The lambda refers to the local list; result() below blocks until the worker is done, so
        // the list outlives its use. The hand-over to the thread and the wait are both inside the
        // measured time.
        QFuture<QString> feito = QtConcurrent::run([&] { return QRCodeMesasComandasUtils::gerarArquivo(conteudos); });
        benchmark::DoNotOptimize(feito.result());
        const auto meio = SteadyClock::now();
        qrCodesSimples(pasta);
        const auto fim = SteadyClock::now();
        gerar += segundos(inicio, meio);
        simples += segundos(meio, fim);
        state.SetIterationTime(segundos(inicio, meio));
    }
    state.counters["plain_us"] = simples * 1e6 / double(state.iterations());
    state.counters["ratio"] = simples > 0 ? gerar / simples : 0;
}
BENCHMARK(BM_Gerar300QRCodes)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace mesas_comandas_config_bench
