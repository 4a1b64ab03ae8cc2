// The first store of a fiscal document (its series' last number written and the row inserted in
// one transaction, the settings' guard looking up the highest number of the series) on a
// nota_fiscal of 300,000 rows with XML, against a raw insert of the same row with SQLite's C API
// on the same connection. Goal: ratio at most 2. Beside it, the unused-number search over spans of
// 10^4, 10^5 and 10^6 numbers, against generating the same span alone.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include "app/modules/administrativo/nfe_config/services/nfe_config_service.h"
#include "app/modules/administrativo/ncm_config/repositories/ncm_config_repository_local.h"
#include "app/modules/nfe_web_service_configuration/services/nfe_web_service_configuration_service.h"
#include "app/modules/nota_fiscal/services/nota_fiscal_service.h"
#include "app/shared/dtos/uuid.h"
#include "bench/bench_database.h"
#include "bench/service_against_plain.h"
#include "testing/test_deployment_settings.h"

namespace {

// The fill writes numbers 1 to 300000 without gaps, and the same constant sets the last number in
// the settings and the starting point of the benchmark's counter. The first number handed out is
// therefore 300001. Rows, settings and counter must change together.
constexpr int kLinhas = 300000;
// Kept at namespace scope because the inserts bind it with SQLITE_STATIC: SQLite then reads this
// buffer directly instead of copying 600 bytes per bind, so it has to outlive every statement
// using it.
const QByteArray kXml(600, 'x');

// 300,000 authorised NFC-e of series 1, each holding its XML.
void preencherNotas(SqliteDatabase& db) {
    // Held until the function returns, so no other user of this lock can slip a statement between
    // BEGIN and COMMIT on the shared connection.
    auto guard = db.lock();
    sqlite3* h = db.handle();
    // One transaction covers the whole fill. Without it each of the 300,000 inserts would commit
    // on its own and preparing the file would take far longer.
    sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h,
                       "INSERT INTO nota_fiscal (id_nota_fiscal, data_hora_criado, modelo, is_ambiente_producao, chave_acesso, "
                       "serie, numero, data_hora_emissao, cnf, valor_total, xml_enviado_autorizacao, xml_retornado_autorizacao, "
                       "situacao, id_dispositivo) VALUES (?, '2024-01-01T10:00:00.000', '65', 1, 'k', 1, ?, "
                       "'2024-01-01T10:00:00.000', '1', 10, ?, ?, 1, 'd')",
                       -1, &st, nullptr);
    for (int i = 1; i <= kLinhas; ++i) {
        const QByteArray id = "nf-" + QByteArray::number(i);
        // The id buffer dies at the end of each pass, so SQLite is told to copy it.
        sqlite3_bind_text(st, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, i);
        sqlite3_bind_blob(st, 3, kXml.constData(), int(kXml.size()), SQLITE_STATIC);
        sqlite3_bind_blob(st, 4, kXml.constData(), int(kXml.size()), SQLITE_STATIC);
        sqlite3_step(st);
        // A stepped statement must be reset before it can be bound and run again. Here that lets
        // one prepared insert serve all the rows.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
}

NfeConfigDto configuracao() {
    NfeConfigDto config;
    config.base = BaseDtoFields();
    config.certificadoDigital = CertificadoDigitalDto{"1234", QDateTime::currentDateTime().addYears(1), "CN=X", "pfx"};
    config.versaoQrCode = EnumVersaoQrCode::versao2;
    config.idCsc = 1;
    config.csc = QStringLiteral("csc");
    config.tipoEmissaoNfce = EnumTipoEmissaoNfce::normal;
    config.serieNfce = 1;
    // Equal to the highest number the fill stores in series 1, so the settings and the table agree
    // before the first timed store.
    config.ultimoNumeroNfce = kLinhas;
    config.nfcHabilitada = true;
    config.motivoCancelamentoNfce = QStringLiteral("");
    config.justificativaContingenciaNfce = QStringLiteral("");
    return config;
}

void BM_PrimeiroArmazenamento(benchmark::State& state) {
    TestDeploymentSettings::install();
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    preencherNotas(*db);
    auto nfeConfig = std::make_shared<NfeConfigRepositoryLocal>();
    NfeConfigService(nfeConfig).saveOrUpdate(configuracao());
    auto dados = std::make_shared<DadosEmpresaService>(std::make_shared<DadosEmpresaRepositoryLocal>());
    auto webServices = std::make_shared<NFeWebServiceConfigurationService>(
        std::make_shared<NFeWebServiceConfigurationRepositoryLocal>(), dados);
    auto notas = std::make_shared<NotaFiscalRepositoryLocal>();
    NotaFiscalService service(notas, nfeConfig, webServices, dados, nullptr, std::make_shared<NcmConfigRepositoryLocal>());
    // Both lambdas capture this by reference and increment it before use, so the two sides never
    // store the same number. Whichever runs first takes 300001, the next call takes 300002, and so
    // on.
    qint64 numero = kLinhas;

    timeServiceAgainstPlain(
        state, *db,
        [&] {
            // Built anew on each call with no base fields assigned, so an identity from an earlier
            // save cannot carry over and turn the next call into an update.
            NotaFiscalDto nota;
            nota.chaveAcesso = QStringLiteral("k");
            nota.serie = 1;
            nota.numero = ++numero;
            nota.dataHoraEmissao = QDateTime::currentDateTime();
            nota.cnf = QStringLiteral("1");
            nota.valorTotal = 10;
            nota.situacao = EnumSituacaoNotaFiscal::autorizada;
            nota.ambienteProducao = true;
            nota.idDispositivo = QStringLiteral("d");
            // The same two 600-byte blobs as the plain insert, 1,200 bytes of XML per row, so the
            // ratio does not reflect a difference in payload.
            nota.autorizacao.xmlEnviado = kXml;
            nota.autorizacao.xmlRetornado = kXml;
            benchmark::DoNotOptimize(service.saveOrUpdateNotaFiscal(nota));
        },
        [&](sqlite3* h) {
            // Prepared and finalized on every call, so the reference includes compiling the SQL as
            // well as running it. It issues no BEGIN of its own.
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(h,
                               "INSERT INTO nota_fiscal (id_nota_fiscal, data_hora_criado, modelo, is_ambiente_producao, "
                               "chave_acesso, serie, numero, data_hora_emissao, cnf, valor_total, xml_enviado_autorizacao, "
                               "xml_retornado_autorizacao, situacao, is_offline, is_pendente, is_arquivada, id_dispositivo) "
                               "VALUES (?, ?, '65', 1, 'k', 1, ?, ?, '1', 10, ?, ?, 1, 0, 0, 0, 'd')",
                               -1, &st, nullptr);
            const QByteArray id = Uuid::v1().toUtf8();
            const QByteArray agora = BaseDtoTime::toIso(BaseDtoTime::now()).toUtf8();
            sqlite3_bind_text(st, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 2, agora.constData(), int(agora.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(st, 3, ++numero);
            sqlite3_bind_text(st, 4, agora.constData(), int(agora.size()), SQLITE_TRANSIENT);
            sqlite3_bind_blob(st, 5, kXml.constData(), int(kXml.size()), SQLITE_STATIC);
            sqlite3_bind_blob(st, 6, kXml.constData(), int(kXml.size()), SQLITE_STATIC);
            sqlite3_step(st);
            sqlite3_finalize(st);
        });
}

BENCHMARK(BM_PrimeiroArmazenamento)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The unused numbers of series 1 from 1 to the span, half of them held by documents; "plain_us"
// generates the same span without looking at any table.
void BM_NumeracoesNaoUtilizadas(benchmark::State& state) {
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    // The span is both the last number covered by the fill and the upper end of the search, so the
    // two cannot drift apart.
    const qint64 span = state.range(0);
    {
        // The enclosing block releases this lock once the rows are committed, before the
        // repository is put to work.
        auto guard = db->lock();
        sqlite3* h = db->handle();
        sqlite3_exec(h, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(h,
                           "INSERT INTO nota_fiscal (id_nota_fiscal, modelo, is_ambiente_producao, chave_acesso, serie, numero, "
                           "data_hora_emissao, cnf, valor_total, situacao, id_dispositivo) "
                           "VALUES (?, '65', 1, 'k', 1, ?, '2024', '1', 1, 1, 'd')",
                           -1, &st, nullptr);
        // Only odd numbers are stored. With a span of 10000 that makes 5,000 rows, 1, 3, up to
        // 9999, and leaves the 5,000 even numbers from 2 to 10000 unused, so held and free numbers
        // alternate over the whole range.
        for (qint64 i = 1; i <= span; i += 2) {
            const QByteArray id = "nf-" + QByteArray::number(i);
            sqlite3_bind_text(st, 1, id.constData(), int(id.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(st, 2, i);
            sqlite3_step(st);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(h, "COMMIT", nullptr, nullptr, nullptr);
    }
    NotaFiscalInutilizacaoRepositoryLocal repository;
    timeServiceAgainstPlain(
        state, *db,
        [&] { benchmark::DoNotOptimize(repository.numeracoesNaoUtilizadas(EnumModelo::NFCe, 1, 1, span, true)); },
        [&](sqlite3* h) {
            sqlite3_stmt* st = nullptr;
            // The recursion starts at 1 and adds a row while n is below the bound, so the span
            // itself is the last number. For 10000 it yields 10,000 numbers, twice as many as are
            // left unused in the table.
            sqlite3_prepare_v2(h, "WITH RECURSIVE numeros(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numeros WHERE n < ?) "
                                  "SELECT n FROM numeros", -1, &st, nullptr);
            sqlite3_bind_int64(st, 1, span);
            // Collected into a list so the reference also pays for holding its results in memory,
            // not just for stepping through them.
            QList<qint64> numeros;
            while (sqlite3_step(st) == SQLITE_ROW) numeros << sqlite3_column_int64(st, 0);
            sqlite3_finalize(st);
            benchmark::DoNotOptimize(numeros);
        });
}

BENCHMARK(BM_NumeracoesNaoUtilizadas)->Arg(10000)->Arg(100000)->Arg(1000000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
