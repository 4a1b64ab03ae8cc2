// The catalogue settings' `get` of a row holding a 1.5 MB cover, a 200 KB logo and 21 opening
// periods, beside a SELECT of the same row (every column, both images included) prepared with
// SQLite's C API on the same connection (goal: at most 1.5 times that).

#include <benchmark/benchmark.h>

#include <sqlite3.h>

#include "app/modules/administrativo/catalogo_online/repositories/configuracao_catalogo_repository_local.h"
#include "bench/bench_database.h"
#include "bench/service_against_plain.h"

namespace configuracao_catalogo_get_bench {

// The row is saved once, before the timing, and the helper then sets the repository's read against
// the plain statement.
void BM_ConfiguracaoCatalogoGetComImagensE21Horarios(benchmark::State& state) {
    BenchDatabase banco;
    SqliteDatabase& db = *SQFLiteHelper().getDb();
    ConfiguracaoCatalogoRepositoryLocal repositorio;
    ConfiguracaoCatalogoDto config;
    // The id is set by hand because the opening periods below have to refer to it.
    config.base = BaseDtoFields{QStringLiteral("cfg-1"), {}, {}, {}};
    config.habilitado = true;
    config.subdominio = QStringLiteral("mercadoexemplo");
    config.corPrimariaLightMode = QStringLiteral("ffff5252");
    config.corPrimariaDarkMode = QStringLiteral("ff000000");
    config.capa = QByteArray(1536 * 1024, 'c');
    config.logo = QByteArray(200 * 1024, 'l');
    QList<CatalogoHorarioAtendimentoDto> horarios;
    // Seven days with three periods each make the 21. The periods of a day do not overlap: 6:00 to
    // 10:30, 11:00 to 15:30 and 16:00 to 20:30.
    for (int dia = 1; dia <= 7; ++dia)
        for (int turno = 0; turno < 3; ++turno) {
            CatalogoHorarioAtendimentoDto h;
            h.base = BaseDtoFields{QStringLiteral("h-%1-%2").arg(dia).arg(turno), {}, {}, {}};
            h.idConfiguracaoCatalogo = config.base->id;
            h.diaDaSemana = EnumDiaAtendimentoHelper::getByValue(dia);
            h.inicio = TimeOfDayWithTimeZone{6 + turno * 5, 0, -3};
            h.fim = TimeOfDayWithTimeZone{10 + turno * 5, 30, -3};
            horarios << h;
        }
    config.horarios = horarios;
    repositorio.save(config, false);

    qint64 bytes = 0;
    timeServiceAgainstPlain(
        state, db, [&] { benchmark::DoNotOptimize(repositorio.get()); },
        [&](sqlite3* h) {
            sqlite3_stmt* stmt = nullptr;
            // Preparing and finalizing are inside the timed body, so the plain side pays for
            // parsing its SQL each time it runs.
            sqlite3_prepare_v2(h, "SELECT * FROM config_catalogo WHERE data_hora_deletado IS NULL LIMIT 1", -1, &stmt, nullptr);
            while (sqlite3_step(stmt) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                    // Fetched before the length because SQLite may convert the value first, and
                    // the length is that of the converted form. A NULL column gives a null pointer
                    // and adds 0 bytes.
                    const void* valor = sqlite3_column_blob(stmt, c);
                    benchmark::DoNotOptimize(valor);
                    bytes += sqlite3_column_bytes(stmt, c);
                }
            sqlite3_finalize(stmt);
        });
    // The sum covers all the rounds, so it is divided by their number. The two images alone
    // account for 1,572,864 + 204,800 = 1,777,664 bytes of a read.
    state.counters["bytes"] = double(bytes) / double(state.iterations());
}
BENCHMARK(BM_ConfiguracaoCatalogoGetComImagensE21Horarios)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace configuracao_catalogo_get_bench
