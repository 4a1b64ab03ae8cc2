#pragma once

#include <QString>
#include <QList>
#include <QStringList>

class DatabaseExecutor;

// Tells whether a file from outside holds the schema this application builds: its tables and
// indexes against those of a reference file of the same version (the SQL of sqlite_master,
// read as tokens, so spacing, case, quoting and "IF NOT EXISTS" do not count). Triggers and
// views are not compared: a file from outside loses all of its own before it is opened, and
// gets ours. What an upgraded file keeps from its history is allowed: a column type written
// otherwise with the same affinity (VARCHAR for TEXT), a NOT NULL or key the file lacks, a
// column added with a default, the upgrade's foreign key of a column named after its table's
// key, the literals of a partial index. Anything that could refuse or change a write the
// application makes (a CHECK, UNIQUE, foreign key, collation or generated column of its own, a
// column type of another affinity, another DEFAULT, a missing column or table, an index or
// trigger of its own) is a difference.
namespace SqliteSchemaComparison {

// A column's type or DEFAULT that files upgraded from an older version keep where a new file
// declares another (the step that added the column wrote it so and no later step rebuilds
// the table): taken as the new file's. Names in any case; an empty part matches nothing.
struct FormaHerdada {
    QString tabela;
    QString coluna;
    QString tipo;
    QString padrao;  // as written after DEFAULT
};

// One line per difference, in Portuguese for the log; empty when the file passes.
QStringList diferencas(DatabaseExecutor& arquivo, DatabaseExecutor& referencia, const QList<FormaHerdada>& herdadas = {});

// The statement's tokens joined by one space: keywords and identifiers in upper case without
// their quotes, string literals as written, comments dropped.
QString normalizar(const QString& sql);

}  // namespace SqliteSchemaComparison
