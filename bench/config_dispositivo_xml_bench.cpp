// The size the device settings screen shows before clearing old fiscal XML
// (`ConfigDispositivoService::calculaTotalOcupadoXml`) over 100,000 stored documents with their
// XML, run on a worker thread as the screen runs it, against the same sum written as one
// statement stepped with SQLite's C API on the same connection. "plain_us" is the statement's
// time and "ratio" the service's (worker hand-over included) over it. Goal: the screen's
// period change stays off the user-interface thread and close to the plain statement (ratio
// near 1), so the button's "Carregando..." is brief.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include <QtConcurrent/QtConcurrent>
#include <chrono>

#include "app/modules/administrativo/config_dispositivo/services/config_dispositivo_service.h"
#include "app/modules/auditoria/repositories/auditoria_repository_local.h"
#include "app/modules/nota_fiscal/repositories/nota_fiscal_repository_local.h"
#include "bench/bench_database.h"

namespace {

constexpr int kDocumentos = 100000;
const QByteArray kXmlEnviado(2500, 'e');
const QByteArray kXmlRetornado(900, 'r');

// Documents over the last eighteen months: most authorised, some cancelled (with the
// cancellation's XML) or denied, every 50th still waiting.
void preencherConfiguracoes(SqliteDatabase& db) {
    auto guard = db.lock();
    sqlite3* h = db.handle();
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h,
                       "INSERT INTO nota_fiscal (id_nota_fiscal, data_hora_criado, modelo, is_ambiente_producao, chave_acesso, "
                       "serie, numero, data_hora_emissao, cnf, valor_total, xml_enviado_autorizacao, xml_retornado_autorizacao, "
                       "xml_enviado_cancelamento, xml_retornado_cancelamento, situacao, id_dispositivo) "
                       "VALUES (?, ?, '65', 1, ?, 1, ?, ?, '1', 10, ?, ?, ?, ?, ?, 'disp')",
                       -1, &st, nullptr);
    const QDateTime inicio = QDateTime::currentDateTime().addMonths(-18);
    const qint64 passo = inicio.secsTo(QDateTime::currentDateTime()) / kDocumentos;
    for (int i = 1; i <= kDocumentos; ++i) {
        const int situacao = i % 50 == 0 ? 0 : (i % 17 == 0 ? 3 : (i % 29 == 0 ? 2 : 1));
        const QByteArray id = "nf-" + QByteArray::number(i);
        const QByteArray quando = inicio.addSecs(qint64(i) * passo).toString(Qt::ISODateWithMs).toUtf8();
        sqlite3_bind_text(st, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 2, quando.constData(), int(quando.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 4, i);
        sqlite3_bind_text(st, 5, quando.constData(), int(quando.size()), SQLITE_TRANSIENT);
        sqlite3_bind_blob(st, 6, kXmlEnviado.constData(), int(kXmlEnviado.size()), SQLITE_STATIC);
        sqlite3_bind_blob(st, 7, kXmlRetornado.constData(), int(kXmlRetornado.size()), SQLITE_STATIC);
        if (situacao == 3) {
            sqlite3_bind_blob(st, 8, kXmlRetornado.constData(), int(kXmlRetornado.size()), SQLITE_STATIC);
            sqlite3_bind_blob(st, 9, kXmlRetornado.constData(), int(kXmlRetornado.size()), SQLITE_STATIC);
        } else {
            sqlite3_bind_null(st, 8);
            sqlite3_bind_null(st, 9);
        }
        sqlite3_bind_int(st, 10, situacao);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
}

double somaDireta(sqlite3* h, const QByteArray& corte) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h,
                       "SELECT SUM(COALESCE(length(xml_enviado_autorizacao), 0) + COALESCE(length(xml_retornado_autorizacao), 0) + "
                       "COALESCE(length(xml_enviado_cancelamento), 0) + COALESCE(length(xml_retornado_cancelamento), 0)) "
                       "FROM nota_fiscal WHERE data_hora_criado <= ? AND situacao IN (1, 2, 3) AND "
                       "(xml_enviado_autorizacao IS NOT NULL OR xml_retornado_autorizacao IS NOT NULL OR "
                       "xml_enviado_cancelamento IS NOT NULL OR xml_retornado_cancelamento IS NOT NULL)",
                       -1, &st, nullptr);
    sqlite3_bind_text(st, 1, corte.constData(), int(corte.size()), SQLITE_STATIC);
    double total = 0;
    if (sqlite3_step(st) == SQLITE_ROW) total = sqlite3_column_double(st, 0);
    sqlite3_finalize(st);
    return total;
}

void BM_CalculaTotalOcupadoXml(benchmark::State& state) {
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    preencherConfiguracoes(*db);
    const auto periodo = static_cast<EnumPeriodoLimpezaXml>(state.range(0));
    ConfigDispositivoService service(std::make_shared<ConfigDispositivoRepository>(),
                                     std::make_shared<NotaFiscalRepositoryLocal>(), std::make_shared<AuditoriaRepositoryLocal>());
    const QByteArray corte = NotaFiscalRepositoryLocal::corteLimpeza(periodo).toUtf8();

    using Clock = std::chrono::steady_clock;
    double servico = 0;
    double direta = 0;
    double bytes = 0;
    double bytesDireta = 0;
    for (auto _ : state) {
        const auto inicio = Clock::now();
        bytes = QtConcurrent::run([&service, periodo] { return service.calculaTotalOcupadoXml(periodo); }).result();
        const auto meio = Clock::now();
        {
            auto guard = db->lock();
            bytesDireta = somaDireta(db->handle(), corte);
        }
        const auto fim = Clock::now();
        const double s = std::chrono::duration<double>(meio - inicio).count();
        servico += s;
        direta += std::chrono::duration<double>(fim - meio).count();
        state.SetIterationTime(s);
    }
    if (bytes != bytesDireta) state.SkipWithError("the service and the plain statement disagree");
    state.counters["MB"] = bytes / 1048576.0;
    state.counters["plain_us"] = benchmark::Counter(direta * 1e6 / double(state.iterations()));
    state.counters["ratio"] = direta > 0 ? servico / direta : 0;
}

// 1 and 12 months: the periods the screen opens with and the widest.
BENCHMARK(BM_CalculaTotalOcupadoXml)->Arg(1)->Arg(12)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
