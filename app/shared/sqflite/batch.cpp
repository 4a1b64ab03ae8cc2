#include "app/shared/sqflite/batch.h"

#include <QStringList>

#include "app/shared/sqflite/reused_statement_text.h"

void Batch::execute(const QString& sql, const QVariantList& arguments) {
    entries_.append({sql, arguments});
}

void Batch::insert(const QString& table, const ColumnMap& values) {
    entries_.append(SqlText::insertStatement(table, values));
}

void Batch::deleteAll(const QString& table) {
    entries_.append({QStringLiteral("DELETE FROM ") + SqlText::identifier(table), {}});
}

QString SqlText::identifier(const QString& name) {
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

Batch::Entry SqlText::insertStatement(const QString& table, const ColumnMap& values) {
    const QString sql = ReusedStatementText::of(table, values, [&] {
        QStringList columns;
        QStringList marks;
        for (auto it = values.cbegin(); it != values.cend(); ++it) {
            columns << identifier(it.key());
            marks << QStringLiteral("?");
        }
        return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(identifier(table), columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    });
    return {sql, values.values()};
}
