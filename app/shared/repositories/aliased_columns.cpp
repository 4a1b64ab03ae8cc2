/*
 * Builds one list of column and alias pairs, which then both writes a query's select list and maps
 * its result rows back to the table's own names.
 */
#include "app/shared/repositories/aliased_columns.h"

QList<AliasedColumn> AliasedColumns::prefixed(const QString& table, const QStringList& columns,
                                              const QStringList& plain) {
    const QString id = QStringLiteral("id_") + table;
    QList<AliasedColumn> aliased;
    aliased.reserve(columns.size());
    for (const QString& column : columns) {
        // For table "item", "id_item" stays as it is and "nome" becomes "item_nome" unless `plain`
        // lists it.
        const bool own = column == id || plain.contains(column);
        aliased.append({column, own ? column : table + QLatin1Char('_') + column});
    }
    return aliased;
}

QString AliasedColumns::selectList(const QString& source, const QList<AliasedColumn>& columns) {
    QStringList parts;
    parts.reserve(columns.size());
    // Names go in unquoted, so they must be valid SQL identifiers as given.
    for (const AliasedColumn& c : columns) parts << source + QLatin1Char('.') + c.column + QStringLiteral(" AS ") + c.alias;
    return parts.join(QStringLiteral(", "));
}

SqlRow AliasedColumns::unaliased(const SqlRow& row, const QList<AliasedColumn>& columns) {
    SqlRow plain;
    for (const AliasedColumn& c : columns) plain.insert(c.column, row.value(c.alias));
    return plain;
}
