/*
 * Answers questions about the schema from SQLite's catalogue and changes it by generating SQL
 * text. Column removal takes the table's stored CREATE text, edits it through removerLinha and
 * copies the rows into the table built from the result. The two trigger removers share
 * getAllTriggers and differ in when the drops run: at once on the executor, or later with the
 * batch. Nothing is kept between calls, so each answer reflects what the given executor sees at
 * that moment.
 */
#include "app/shared/sqflite/sqflite_utils.h"

#include "app/shared/sqflite/database_executor.h"
#include "pkg_utils/exceptions/app_exception.h"

QList<SQFliteUtils::TableRow> SQFliteUtils::getAllTables(DatabaseExecutor& db,
                                                         const QStringList& exclude) {
    const QList<SqlRow> rows = db.rawQuery(QStringLiteral(
        "SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%';"));
    QList<TableRow> tables;
    for (const SqlRow& row : rows) {
        const QString name = row.value(QStringLiteral("name")).toString();
        if (exclude.contains(name)) continue;
        tables.append({name, row.value(QStringLiteral("sql")).toString()});
    }
    return tables;
}

QStringList SQFliteUtils::getAllTriggers(DatabaseExecutor& db) {
    QStringList names;
    for (const SqlRow& row : db.rawQuery(QStringLiteral("SELECT name FROM sqlite_master WHERE type = ?;"),
                                         {QStringLiteral("trigger")}))
        names << row.value(QStringLiteral("name")).toString();
    return names;
}

bool SQFliteUtils::columnExists(const QString& column, DatabaseExecutor& db, const QString& table) {
    const QList<SqlRow> rows = db.rawQuery(
        QStringLiteral("SELECT COUNT(*) AS found FROM pragma_table_info(?) WHERE name= ?;"),
        {table, column});
    return !rows.isEmpty() && rows.first().value(QStringLiteral("found")).toInt() == 1;
}

bool SQFliteUtils::tableExists(DatabaseExecutor& db, const QString& table) {
    const QList<SqlRow> rows = db.rawQuery(
        QStringLiteral("SELECT COUNT(*) AS found FROM sqlite_master WHERE type = 'table' AND name = ?;"),
        {table});
    return !rows.isEmpty() && rows.first().value(QStringLiteral("found")).toInt() > 0;
}

QString SQFliteUtils::versaoSqlite(DatabaseExecutor& db) {
    const QList<SqlRow> rows = db.rawQuery(QStringLiteral("select sqlite_version();"));
    // Without an alias SQLite names the column after the expression's text, so this key must match
    // the spelling in the query.
    const QVariant versao = rows.isEmpty() ? QVariant() : rows.first().value(QStringLiteral("sqlite_version()"));
    return versao.isNull() ? QStringLiteral("Erro na leitura.") : versao.toString();
}

void SQFliteUtils::removerColuna(DatabaseExecutor& db, const QString& table, const QString& column) {
    // In legacy mode the rename below leaves the bodies of triggers and views as they are, so they
    // go on naming the table that is rebuilt and not its tmp_ copy.
    db.execute(QStringLiteral("PRAGMA legacy_alter_table = ON"));
    const QList<SqlRow> found = db.rawQuery(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'table' AND name LIKE ?;"), {table});
    if (found.isEmpty()) throw AppException(QStringLiteral("Tabela não encontrada."));
    const QString createSql = found.first().value(QStringLiteral("sql")).toString();
    if (!createSql.contains(column)) throw AppException(QStringLiteral("Coluna não encontrada."));

    QStringList kept;
    bool eraUltima = false;
    const QList<SqlRow> columns =
        db.rawQuery(QStringLiteral("PRAGMA table_info(") + SqlText::identifier(table) + QStringLiteral(")"));
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QString name = columns[i].value(QStringLiteral("name")).toString();
        if (name == column)
            eraUltima = i == columns.size() - 1;
        else
            kept << name;
    }
    const QString keptList = kept.join(QLatin1Char(','));
    // The rename comes first because the saved CREATE text still carries the original name, which
    // must be free before it runs.
    db.execute(QStringLiteral("ALTER TABLE ") + table + QStringLiteral(" RENAME TO tmp_") + table +
               QStringLiteral(";"));
    db.execute(removerLinha(createSql, column, eraUltima));
    // Naming the columns on both sides pairs the values by name, so the removed column's position
    // does not matter.
    db.execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + keptList +
               QStringLiteral(") SELECT ") + keptList + QStringLiteral(" FROM tmp_") + table);
    db.execute(QStringLiteral("DROP TABLE tmp_") + table);
    db.execute(QStringLiteral("PRAGMA legacy_alter_table = OFF"));
}

QString SQFliteUtils::removerLinha(const QString& createSql, const QString& column, bool eraUltima) {
    QStringList kept;
    for (const QString& line : createSql.split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty() && !line.contains(column)) kept << line;
    // The text is handled by lines, so it needs one column per line and the closing parenthesis on
    // the last one; blank lines were dropped so that this count holds. Removing b from "CREATE
    // TABLE t (", "a TEXT,", "b TEXT", ")" keeps three lines, and kept[1], "a TEXT,", loses its
    // comma.
    if (eraUltima && kept.size() >= 2) kept[kept.size() - 2].remove(QLatin1Char(','));
    return kept.join(QLatin1Char('\n'));
}

void SQFliteUtils::removerTodasTiggers(DatabaseExecutor& txn) {
    // The names are a finished list before the first drop, so the catalogue is not being read
    // while it changes.
    for (const QString& name : getAllTriggers(txn))
        txn.execute(QStringLiteral("DROP TRIGGER IF EXISTS ") + SqlText::identifier(name) +
                    QStringLiteral(";"));
}

// A trigger whose creation is still waiting in the batch is not in the catalogue yet and gets no
// drop here.
void SQFliteUtils::removerTodasTiggersInBatch(Batch& batch, DatabaseExecutor& db) {
    for (const QString& name : getAllTriggers(db))
        batch.execute(QStringLiteral("DROP TRIGGER IF EXISTS ") + SqlText::identifier(name) +
                      QStringLiteral(";"));
}

void SQFliteUtils::adicionarTriggersDescricaoUnica(Batch& batch, const QString& table, const QString& keyColumn,
                                                   const QString& message, const QString& scopeColumn) {
    // A NULL scope value equals nothing in SQL, so rows without a scope do not clash with each
    // other.
    const QString scope =
        scopeColumn.isEmpty() ? QString() : QStringLiteral("AND %1 = new.%1 ").arg(scopeColumn);
    // The message lands between single quotes, so an apostrophe in it must come doubled. A row
    // marked as deleted is not checked, but an update that clears the mark is. NULL descriptions
    // do not clash, since comparing them is not true.
    const QString trigger = QStringLiteral(
        "CREATE TRIGGER %1_%2_validate %3 ON %1\n"
        "    WHEN new.data_hora_deletado IS NULL AND NOT EXISTS (SELECT 1 FROM base_centralizada WHERE ativada = 1)\n"
        "    BEGIN\n"
        "        SELECT RAISE(ABORT, '%4')\n"
        "        WHERE EXISTS (SELECT 1 FROM %1 WHERE data_hora_deletado IS NULL\n"
        "            %5AND TRIM(descricao) = TRIM(new.descricao));\n"
        "    END;");
    batch.execute(trigger.arg(table, QStringLiteral("insert"), QStringLiteral("BEFORE INSERT"), message, scope));
    // After the update the row itself already holds the new description, so it must be left out by
    // its key or it would clash with itself. The insert trigger runs before the row exists and
    // needs no such condition.
    batch.execute(trigger.arg(table, QStringLiteral("update"), QStringLiteral("AFTER UPDATE"), message,
                              QStringLiteral("AND %1 <> new.%1 ").arg(keyColumn) + scope));
}
