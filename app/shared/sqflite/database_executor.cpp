#include "app/shared/sqflite/database_executor.h"

#include <QStringList>

#include "app/shared/sqflite/column_row.h"
#include "app/shared/sqflite/database_exception.h"
#include "app/shared/sqflite/reused_statement_text.h"
#include "app/shared/utils/logger.h"

void DatabaseExecutor::insert(const QString& table, const ColumnMap& values) { insert(table, ColumnRow(values)); }

void DatabaseExecutor::insert(const QString& table, const ColumnRow& row) {
    const Batch::Entry statement = SqlText::insertStatement(table, row);
    execute(statement.sql, statement.arguments);
}

int DatabaseExecutor::update(const QString& table, const ColumnMap& values, const QString& where,
                             const QVariantList& whereArgs) {
    const QString sql = ReusedStatementText::of(table + QLatin1Char('\n') + where, values, [&] {
        QStringList sets;
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            sets << SqlText::identifier(it.key()) + QStringLiteral(" = ?");
        QString text =
            QStringLiteral("UPDATE %1 SET %2").arg(SqlText::identifier(table), sets.join(QStringLiteral(", ")));
        if (!where.isEmpty()) text += QStringLiteral(" WHERE ") + where;
        return text;
    });
    return execute(sql, values.values() + whereArgs);
}

void DatabaseExecutor::queryEach(const QString& table, const QueryOptions& options,
                                 const std::function<void(const SqlRowCursor&)>& read) {
    QVariantList arguments = options.whereArgs;
    if (options.limit || options.offset) {
        arguments << (options.limit ? *options.limit : -1);
        if (options.offset) arguments << *options.offset;
    }
    forEachRow(selectText(table, options), arguments, read);
}

QString DatabaseExecutor::selectText(const QString& table, const QueryOptions& options) {
    QString sql = QStringLiteral("SELECT * FROM ") + SqlText::identifier(table);
    if (!options.where.isEmpty()) sql += QStringLiteral(" WHERE ") + options.where;
    if (!options.orderBy.isEmpty()) sql += QStringLiteral(" ORDER BY ") + options.orderBy;
    if (options.limit || options.offset) {
        // SQLite needs a LIMIT before an OFFSET; -1 means no limit.
        sql += QStringLiteral(" LIMIT ?");
        if (options.offset) sql += QStringLiteral(" OFFSET ?");
    }
    return sql;
}

void DatabaseExecutor::commit(const Batch& batch, bool continueOnError) {
    if (batch.isEmpty()) return;
    runAtomically([&] {
        for (const Batch::Entry& entry : batch.entries()) {
            if (!continueOnError) {
                execute(entry.sql, entry.arguments);
                continue;
            }
            try {
                execute(entry.sql, entry.arguments);
            } catch (const DatabaseException& e) {
                Logger::saveLogFile(QStringLiteral("Falha ao executar instrução do lote: ") +
                                        entry.sql + QStringLiteral("\n") + e.message(),
                                    QString());
            }
        }
    });
}
