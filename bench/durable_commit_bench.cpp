// What a durable commit costs. One record with two children (the catalogue settings with two
// opening periods) committed through the service and repositories on the application's
// database, against the same three rows inserted with SQLite's C API in one transaction on the
// same file, at each sync level of the write-ahead log. The reported time is the service's;
// "plain_us" is the C API's, "ratio" service over plain. The fsync cost is the FULL time less
// the OFF time of the same kind.

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include "app/modules/administrativo/catalogo_online/services/configuracao_catalogo_service.h"
#include "app/shared/dtos/uuid.h"
#include "bench/bench_database.h"
#include "bench/service_against_plain.h"

namespace {

const char* const kSyncLevels[] = {"OFF", "NORMAL", "FULL"};

ConfiguracaoCatalogoDto benchRecord() {
    ConfiguracaoCatalogoDto config;
    config.base = BaseDtoFields();
    config.setHabilitar(true);
    config.subdominio = QStringLiteral("padaria");
    config.corPrimariaLightMode = QStringLiteral("ff112233");
    config.corPrimariaDarkMode = QStringLiteral("ff000000");
    QList<CatalogoHorarioAtendimentoDto> horarios;
    for (int dia : {1, 7}) {
        CatalogoHorarioAtendimentoDto horario;
        horario.base = BaseDtoFields();
        horario.diaDaSemana = EnumDiaAtendimentoHelper::getByValue(dia);
        horario.inicio = TimeOfDayWithTimeZone::fromTimeString(QStringLiteral("08:00-03:00"));
        horario.fim = TimeOfDayWithTimeZone::fromTimeString(QStringLiteral("18:00-03:00"));
        horarios << horario;
    }
    config.horarios = horarios;
    return config;
}

void bindText(sqlite3_stmt* statement, int index, const QByteArray& text) {
    sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

void plainInsertConfiguracao(sqlite3* db) {
    const QByteArray now = BaseDtoTime::toIso(BaseDtoTime::now()).toUtf8();
    const QByteArray id = Uuid::v1().toUtf8();
    sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    sqlite3_stmt* parent = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO config_catalogo (id_config_catalogo, data_hora_criado, "
                       "data_hora_ultima_alteracao, catalogo_habilitado, menu_digital_habilitado, "
                       "cor_primaria_light_mode, cor_primaria_dark_mode, subdominio) "
                       "VALUES (?, ?, ?, 1, 1, '#ff112233', '#ff000000', 'padaria')",
                       -1, &parent, nullptr);
    bindText(parent, 1, id);
    bindText(parent, 2, now);
    bindText(parent, 3, now);
    sqlite3_step(parent);
    sqlite3_finalize(parent);
    sqlite3_stmt* child = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO config_catalogo_horario_atendimento (id_config_catalogo_horario_atendimento, "
                       "data_hora_criado, data_hora_ultima_alteracao, id_config_catalogo, dia_da_semana, inicio, fim) "
                       "VALUES (?, ?, ?, ?, ?, '08:00-03:00', '18:00-03:00')",
                       -1, &child, nullptr);
    for (int dia : {1, 7}) {
        bindText(child, 1, Uuid::v1().toUtf8());
        bindText(child, 2, now);
        bindText(child, 3, now);
        bindText(child, 4, id);
        sqlite3_bind_int(child, 5, dia);
        sqlite3_step(child);
        sqlite3_reset(child);
    }
    sqlite3_finalize(child);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

void BM_DurableCommit(benchmark::State& state) {
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    const char* level = kSyncLevels[state.range(0)];
    db->execute(QStringLiteral("PRAGMA synchronous = %1").arg(QLatin1String(level)));
    ConfiguracaoCatalogoService service(std::make_shared<ConfiguracaoCatalogoRepositoryLocal>());
    const ConfiguracaoCatalogoDto modelo = benchRecord();

    timeServiceAgainstPlain(
        state, *db, [&] { benchmark::DoNotOptimize(service.saveOrUpdate(modelo)); }, plainInsertConfiguracao);
    state.SetLabel(std::string("WAL synchronous=") + level);
}

BENCHMARK(BM_DurableCommit)->ArgName("sync")->DenseRange(0, 2)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
