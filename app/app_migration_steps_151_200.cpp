#include "app/app_migration_steps.h"
#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/sqlite_database.h"

namespace MigrationLadder {

namespace {

// Every stored time is "yyyy-MM-ddTHH:mm:ss.zzz", so a day's reads, which compare the texts, take
// all of its rows. Older writers left bare dates and a space for the "T"; each time column (named
// data_hora...) gets the one form, and a value in no form of a time is left as it was.
void step152(MigrationContext& c) {
    // The columns are read from the file as the steps before this one leave it.
    c.commitBatch();
    SqliteDatabase& db = c.database();
    const QList<SqlRow> colunas = db.rawQuery(QStringLiteral(
        "SELECT t.name AS tabela, c.name AS coluna FROM sqlite_master t, pragma_table_info(t.name) c "
        "WHERE t.type = 'table' AND t.name NOT LIKE 'sqlite_%' AND c.name LIKE 'data\\_hora%' ESCAPE '\\'"));
    const QString data = QStringLiteral("[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]");
    const QString hora = QStringLiteral("[0-9][0-9]:[0-9][0-9]:[0-9][0-9]");
    for (const SqlRow& row : colunas) {
        const QString tabela = SqlText::identifier(row.value(QStringLiteral("tabela")).toString());
        const QString coluna = SqlText::identifier(row.value(QStringLiteral("coluna")).toString());
        c.batch().execute(QStringLiteral("UPDATE %1 SET %2 = CASE "
                                         "WHEN %2 GLOB '%3' THEN %2 || 'T00:00:00.000' "
                                         "WHEN %2 GLOB '%3[ T]%4' THEN substr(%2, 1, 10) || 'T' || substr(%2, 12) || '.000' "
                                         "ELSE substr(%2, 1, 10) || 'T' || substr(%2, 12) END "
                                         "WHERE %2 GLOB '%3' OR %2 GLOB '%3[ T]%4' OR %2 GLOB '%3 %4.*';")
                              .arg(tabela, coluna, data, hora));
    }
}

}  // namespace

std::vector<MigrationStep> steps151to200() { return {{152, step152}}; }

}  // namespace MigrationLadder
