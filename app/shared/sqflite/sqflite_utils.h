#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "app/shared/sqflite/batch.h"

class DatabaseExecutor;

// Operations on the schema itself, read from SQLite's catalogue. Table and column names
// passed here come from code (the migration ladder's constants), never from outside input.
class SQFliteUtils {
public:
    struct TableRow {
        QString name;
        QString sql;
    };

    // The tables of the schema, without SQLite's own, leaving out the names listed
    // (exact comparison), in catalogue order.
    static QList<TableRow> getAllTables(DatabaseExecutor& db, const QStringList& exclude = {});
    static QStringList getAllTriggers(DatabaseExecutor& db);
    static bool columnExists(const QString& column, DatabaseExecutor& db, const QString& table);
    static bool tableExists(DatabaseExecutor& db, const QString& table);

    // Removes a column by rebuilding its table. Indexes and triggers of the table are not
    // carried over: the callers re-create the whole trigger set afterwards.
    static void removerColuna(DatabaseExecutor& db, const QString& table, const QString& column);
    // The CREATE text without every line that mentions the column; when it was the last
    // column, the new last column line loses its comma.
    static QString removerLinha(const QString& createSql, const QString& column, bool eraUltima);

    // The SQLite library's version text, or "Erro na leitura." when the query gives none.
    static QString versaoSqlite(DatabaseExecutor& db);

    // The insert and update triggers that refuse a second live row of `table` with the same
    // trimmed description (within the same `scopeColumn` when given), with `message`. They
    // stand aside while the centralised base is active. Names and texts come from code.
    static void adicionarTriggersDescricaoUnica(Batch& batch, const QString& table, const QString& keyColumn,
                                                const QString& message, const QString& scopeColumn = QString());

    static void removerTodasTiggers(DatabaseExecutor& txn);
    // The names are read now; the drops run when the batch is committed.
    static void removerTodasTiggersInBatch(Batch& batch, DatabaseExecutor& db);
};
