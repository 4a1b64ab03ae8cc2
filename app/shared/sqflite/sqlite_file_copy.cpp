#include "app/shared/sqflite/sqlite_file_copy.h"

#include <sqlite3.h>

#include "app/shared/sqflite/database_exception.h"
#include "app/shared/sqflite/sqlite_database.h"

namespace {

struct SqliteCopyHandle {
    sqlite3* db = nullptr;
    ~SqliteCopyHandle() { sqlite3_close_v2(db); }
};

void sqliteCopyOpen(SqliteCopyHandle& handle, const QString& path, int flags) {
    const int code = sqlite3_open_v2(path.toUtf8().constData(), &handle.db, flags, nullptr);
    if (code != SQLITE_OK)
        throw DatabaseException(code, handle.db ? QString::fromUtf8(sqlite3_errmsg(handle.db))
                                                : QString::fromUtf8(sqlite3_errstr(code)));
}

void sqliteCopyRun(sqlite3* source, sqlite3* target) {
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup)
        throw DatabaseException(sqlite3_extended_errcode(target),
                                QString::fromUtf8(sqlite3_errmsg(target)));
    int code = SQLITE_OK;
    do {
        code = sqlite3_backup_step(backup, -1);
        if (code == SQLITE_BUSY || code == SQLITE_LOCKED) sqlite3_sleep(50);
    } while (code == SQLITE_OK || code == SQLITE_BUSY || code == SQLITE_LOCKED);
    sqlite3_backup_finish(backup);
    if (code != SQLITE_DONE)
        throw DatabaseException(code, QString::fromUtf8(sqlite3_errstr(code)));
    // The pages of a source in write-ahead-log mode carry that mode into the copy. A copy is
    // one file on its own, renamed, shared and uploaded alone: it must not grow side files
    // that a later file of the same name would take for its own log. The live database goes
    // back to its log at its next open.
    code = sqlite3_exec(target, "PRAGMA journal_mode = DELETE", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        throw DatabaseException(sqlite3_extended_errcode(target), QString::fromUtf8(sqlite3_errmsg(target)));
}

}  // namespace

void SqliteFileCopy::copyFrom(SqliteDatabase& source, const QString& targetPath) {
    SqliteCopyHandle target;
    sqliteCopyOpen(target, targetPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    auto guard = source.lock();
    sqliteCopyRun(source.handle(), target.db);
}

void SqliteFileCopy::copy(const QString& sourcePath, const QString& targetPath) {
    SqliteCopyHandle source;
    sqliteCopyOpen(source, sourcePath, SQLITE_OPEN_READONLY);
    SqliteCopyHandle target;
    sqliteCopyOpen(target, targetPath, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    sqliteCopyRun(source.db, target.db);
}
