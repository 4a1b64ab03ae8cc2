#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "app/shared/sqflite/batch.h"

// A column of a joined table as a query selects it: its own name and the name it takes in the
// result row. A repository that reads its rows out of another table's joined query keeps one
// list of these, from which the query's select list and the repository's reader are both made,
// so the two cannot drift apart.
struct AliasedColumn {
    QString column;
    QString alias;
};

namespace AliasedColumns {

// `id_<table>` under its own name, the columns in `plain` under theirs, every other column as
// "<table>_<column>".
QList<AliasedColumn> prefixed(const QString& table, const QStringList& columns, const QStringList& plain = {});

// "<source>.<column> AS <alias>" for each column, comma-separated.
QString selectList(const QString& source, const QList<AliasedColumn>& columns);

// The row under the table's own column names, read from a row with the aliases; an alias the
// row lacks gives a null column.
SqlRow unaliased(const SqlRow& row, const QList<AliasedColumn>& columns);

}  // namespace AliasedColumns
