#include "app/shared/sqflite/batch.h"

#include <QHash>
#include <QStringList>

#include "app/shared/sqflite/column_row.h"
#include "app/shared/sqflite/reused_statement_text.h"

void Batch::execute(const QString& sql, const QVariantList& arguments) {
    entries_.append({sql, arguments});
}

void Batch::insert(const QString& table, const ColumnMap& values) { insert(table, ColumnRow(values)); }

void Batch::insert(const QString& table, const ColumnRow& row) {
    Entry entry = SqlText::insertStatement(table, row);
    entry.rowInsert = true;
    entries_.append(std::move(entry));
}

void Batch::deleteAll(const QString& table) {
    entries_.append({QStringLiteral("DELETE FROM ") + SqlText::identifier(table), {}});
}

QString SqlText::identifier(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString SqlText::localNow() { return QStringLiteral("strftime('%Y-%m-%dT%H:%M:%f', 'now', 'localtime')"); }

Batch::Entry SqlText::insertStatement(const QString& table, const ColumnMap& values) {
    return insertStatement(table, ColumnRow(values));
}

Batch::Entry SqlText::insertStatement(const QString& table, const ColumnRow& row) {
    const QStringList& names = row.names();
    const QString sql = ReusedStatementText::of(table, names.cbegin(), names.cend(), [&] {
        QStringList columns;
        QStringList marks;
        for (const QString& name : names) {
            columns << identifier(name);
            marks << QStringLiteral("?");
        }
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(identifier(table), columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    });
    return {sql, row.values()};
}

const QString& SqlText::insertOfRows(const QString& oneRow, qsizetype columns, qsizetype rows) {
    thread_local QHash<std::pair<QString, qsizetype>, QString> texts;
    const std::pair key{oneRow, rows};
    // Bounded like the connection's statement cache.
    if (texts.size() >= 256 && !texts.contains(key)) texts.clear();
    QString& text = texts[key];
    if (text.isEmpty()) {
        QString marks = QStringLiteral(", (");
        for (qsizetype c = 0; c < columns; ++c) marks += c == 0 ? QStringLiteral("?") : QStringLiteral(", ?");
        marks += QLatin1Char(')');
        QString built = oneRow;
        built.reserve(oneRow.size() + (rows - 1) * marks.size());
        for (qsizetype r = 1; r < rows; ++r) built += marks;
        text = std::move(built);
    }
    return text;
}
