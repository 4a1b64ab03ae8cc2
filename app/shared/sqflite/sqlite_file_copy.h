#pragma once

#include <QString>

class SqliteDatabase;

// Whole-database copies through SQLite's online backup API: page by page under SQLite's own
// locking, so a copy is always a consistent database and never a torn byte image. A copy is a
// single file in rollback-journal mode, whatever the mode of its source.
namespace SqliteFileCopy {

// Copies the open connection's database into the file at targetPath (replacing its content).
void copyFrom(SqliteDatabase& source, const QString& targetPath);
// Copies the database file at sourcePath into the file at targetPath.
void copy(const QString& sourcePath, const QString& targetPath);

}  // namespace SqliteFileCopy
