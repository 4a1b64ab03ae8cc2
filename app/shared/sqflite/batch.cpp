/*
 * Gathers SQL statements with their arguments in call order, without running them. Row inserts go
 * through SqlText, which quotes names into the text and keeps values apart as arguments. Maps
 * become a ColumnRow first, so both forms share one path.
 */
#include "app/shared/sqflite/batch.h"

#include <QStringList>

#include "app/shared/sqflite/column_row.h"
#include "app/shared/sqflite/reused_statement_text.h"

void Batch::execute(const QString& sql, const QVariantList& arguments) {
    entries_.append({sql, arguments});
}

void Batch::insert(const QString& table, const ColumnMap& values) { insert(table, ColumnRow(values)); }

void Batch::insert(const QString& table, const ColumnRow& row) { entries_.append(SqlText::insertStatement(table, row)); }

void Batch::deleteAll(const QString& table) {
    entries_.append({QStringLiteral("DELETE FROM ") + SqlText::identifier(table), {}});
}

// A quote inside the name is doubled: a"b becomes "a""b".
QString SqlText::identifier(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// An SQL expression for the statement's text; bound as an argument it would be stored as these
// letters.
QString SqlText::localNow() { return QStringLiteral("strftime('%Y-%m-%dT%H:%M:%f', 'now', 'localtime')"); }

Batch::Entry SqlText::insertStatement(const QString& table, const ColumnMap& values) {
    return insertStatement(table, ColumnRow(values));
}

Batch::Entry SqlText::insertStatement(const QString& table, const ColumnRow& row) {
    const QStringList& names = row.names();
    // The text may depend only on the table and the ordered names, never on the values.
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
