// The outbox's group hook for a group of 200 subgroups, each with two add-on groups of three
// live items and one deleted item, beside one joined read of the same live add-on groups and
// items with SQLite's C API on the same connection. Goal: "ratio" at most 1.5.

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "app/modules/administrativo/sincronizacao/submodules/grupo/services/grupo_sinc_service.h"
#include "app/modules/administrativo/sincronizacao/testdata/linha_minima.h"
#include "bench/bench_database.h"
#include "bench/service_against_plain.h"
#include "testing/test_deployment_settings.h"

namespace {

// Times the hook that fills a group's subgroups with their add-on groups against a single joined
// SELECT over the same data. semearGrupo writes 200 subgroups, 400 add-on groups and 1,600 items,
// of which 1,200 are live. The group is loaded once before the timing, and each service pass
// completes its own copy of it, while the plain pass steps through the joined rows.
constexpr int kGrupoSubgrupos = 200;

// The hook as the outbox runs it, before the group is posted.
class GrupoHook : public GrupoSincService {
public:
    using GrupoSincService::GrupoSincService;
    // Changes grupo in place, so a caller that needs the unfilled group again has to pass a copy.
    void completar(ProdGrupoDto& grupo) { onSincToCloud(grupo); }
};

// Ids spell out the path from the subgroup down: the last item of the second add-on group of s5 is
// s5-c1-i3. Parents are written before their children.
void semearGrupo(DatabaseExecutor& db) {
    inserirLinhaMinima(db, QStringLiteral("prod_grupo"),
                       {{QStringLiteral("id_prod_grupo"), QStringLiteral("g")}, {QStringLiteral("descricao"), QStringLiteral("Pizzas")}});
    for (int s = 0; s < kGrupoSubgrupos; ++s) {
        const QString subgrupo = QStringLiteral("s%1").arg(s);
        inserirLinhaMinima(db, QStringLiteral("prod_subgrupo"),
                           {{QStringLiteral("id_prod_subgrupo"), subgrupo}, {QStringLiteral("id_prod_grupo"), QStringLiteral("g")},
                            {QStringLiteral("descricao"), QStringLiteral("Sub %1").arg(s)}});
        for (int c = 0; c < 2; ++c) {
            const QString complemento = subgrupo + QStringLiteral("-c%1").arg(c);
            inserirLinhaMinima(db, QStringLiteral("prod_complemento"),
                               {{QStringLiteral("id_prod_complemento"), complemento}, {QStringLiteral("nome"), complemento},
                                {QStringLiteral("limite_minimo"), 0.0}, {QStringLiteral("limite_maximo"), 2.0},
                                {QStringLiteral("id_prod_subgrupo"), subgrupo}, {QStringLiteral("tipo_complemento"), 1}});
            // Only index 3 gets a deletion time, which leaves three live items in each add-on
            // group.
            for (int i = 0; i < 4; ++i)
                inserirLinhaMinima(db, QStringLiteral("prod_complemento_item"),
                                   {{QStringLiteral("id_prod_complemento_item"), complemento + QStringLiteral("-i%1").arg(i)},
                                    {QStringLiteral("descricao"), QStringLiteral("Item %1").arg(i)},
                                    {QStringLiteral("preco"), 2.5}, {QStringLiteral("id_prod_complemento"), complemento},
                                    {QStringLiteral("data_hora_deletado"),
                                     i == 3 ? QVariant(QStringLiteral("2026-12-01T08:00:00.000")) : QVariant()}});
        }
    }
}

// The live add-on groups of the group's subgroups with their live items, in one statement,
// every column read.
qint64 leituraUnica(sqlite3* h) {
    // The test for deleted items sits in the ON clause, so an add-on group whose items are all
    // deleted would still give one row with empty item columns; in the WHERE clause it would
    // vanish. With the seeded data the result is 200 * 2 * 3 = 1,200 rows.
    static const char* sql =
        "SELECT c.*, i.* FROM prod_subgrupo s JOIN prod_complemento c ON c.id_prod_subgrupo = s.id_prod_subgrupo "
        "LEFT JOIN prod_complemento_item i ON i.id_prod_complemento = c.id_prod_complemento AND i.data_hora_deletado IS NULL "
        "WHERE s.id_prod_grupo = 'g' AND c.data_hora_deletado IS NULL ORDER BY s.id_prod_subgrupo, c.nome, i.descricao";
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(h, sql, -1, &st, nullptr);
    qint64 linhas = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        // Asking for each column makes the reference pay for fetching the values, not just for
        // stepping through the rows.
        for (int c = 0; c < sqlite3_column_count(st); ++c) sqlite3_column_text(st, c);
        ++linhas;
    }
    sqlite3_finalize(st);
    return linhas;
}

void BM_GroupHookFor200SubgroupsBesideOneJoinedRead(benchmark::State& state) {
    TestDeploymentSettings::install();
    BenchDatabase database;
    auto db = SQFLiteHelper().getDb();
    db->execute(QStringLiteral("PRAGMA foreign_keys = OFF"));
    semearGrupo(*db);
    db->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    const auto grupos = std::make_shared<ProdGrupoRepositoryLocal>();
    GrupoHook hook{grupos, std::make_shared<ProdComplementoRepositoryLocal>()};
    const ProdGrupoDto lido = *grupos->getById(QStringLiteral("g"), true);
    qint64 itens = 0;
    timeServiceAgainstPlain(
        state, *db,
        [&] {
            // A fresh copy makes each pass start from the group as loaded, not from one already
            // completed; the copying counts towards the service's time.
            ProdGrupoDto grupo = lido;
            hook.completar(grupo);
            // Restarted on each pass, so the counter reports the items of one group and not a
            // running sum.
            itens = 0;
            for (const ProdSubgrupoDto& s : grupo.prodSubgrupos)
                for (const ProdComplementoDto& c : *s.complementos) itens += c.itens.size();
            benchmark::DoNotOptimize(itens);
        },
        [&](sqlite3* h) { benchmark::DoNotOptimize(leituraUnica(h)); });
    state.counters["subgrupos"] = double(lido.prodSubgrupos.size());
    state.counters["itens"] = double(itens);
}
BENCHMARK(BM_GroupHookFor200SubgroupsBesideOneJoinedRead)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
