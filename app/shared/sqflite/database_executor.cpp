#include "app/shared/sqflite/database_executor.h"

#include <QStringList>
#include <algorithm>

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

namespace {

// The most rows one statement of a batch inserts, a power of two. Inside a transaction each
// statement that fires a trigger which may abort keeps its own undo of every page it touches,
// which costs far more than its row; past a few dozen rows a longer statement saves nothing
// measurable, and its text only takes longer to prepare.
constexpr qsizetype kRowsPerInsert = 64;
// No more values than SQLite takes in one statement where it is built with its default limit.
constexpr qsizetype kValuesPerStatement = 32766;

// The rows one statement writes of a run of `rows` inserts of `columns` values: the largest
// power of two the limits allow, so a run of any length is written with few distinct texts.
qsizetype rowsOfNextInsert(qsizetype rows, qsizetype columns) {
    const qsizetype most = std::min({rows, kRowsPerInsert, std::max<qsizetype>(1, kValuesPerStatement / std::max<qsizetype>(1, columns))});
    qsizetype chunk = 1;
    while (chunk * 2 <= most) chunk *= 2;
    return chunk;
}

}  // namespace

void DatabaseExecutor::commit(const Batch& batch, bool continueOnError) {
    if (batch.isEmpty()) return;
    runAtomically([&] {
        const QList<Batch::Entry>& entries = batch.entries();
        if (continueOnError) {
            for (const Batch::Entry& entry : entries) {
                try {
                    execute(entry.sql, entry.arguments);
                } catch (const DatabaseException& e) {
                    Logger::saveLogFile(QStringLiteral("Falha ao executar instrução do lote: ") +
                                            entry.sql + QStringLiteral("\n") + e.message(),
                                        QString());
                }
            }
            return;
        }
        // The first failure undoes the whole batch, so rows written together by one statement
        // end as they would one by one: each row's triggers still fire in order, seeing the
        // rows before it.
        for (qsizetype i = 0; i < entries.size();) {
            const Batch::Entry& entry = entries.at(i);
            qsizetype end = i + 1;
            if (entry.rowInsert)
                while (end < entries.size() && entries.at(end).rowInsert && entries.at(end).sql == entry.sql) ++end;
            for (; i < end;) {
                const qsizetype columns = entry.arguments.size();
                const qsizetype rows = rowsOfNextInsert(end - i, columns);
                if (rows == 1) {
                    execute(entries.at(i).sql, entries.at(i).arguments);
                    ++i;
                    continue;
                }
                QVariantList values;
                values.reserve(rows * columns);
                for (qsizetype r = 0; r < rows; ++r) values.append(entries.at(i + r).arguments);
                execute(SqlText::insertOfRows(entry.sql, columns, rows), values);
                i += rows;
            }
        }
    });
}
