#pragma once

#include <sqlite3.h>

#include "app/shared/sqflite/database_exception.h"
#include "app/shared/sqflite/sqlite_database.h"

// Fails a transaction on the connection while SQLite refuses every ROLLBACK, as a disk that
// will not take the rollback back does: the connection closes itself, and its users' next
// `getDb` opens the file again.
inline void fecharPorRollbackRecusado(SqliteDatabase& db) {
    const auto recusar = [](void*, int acao, const char* operacao, const char*, const char*, const char*) {
        return acao == SQLITE_TRANSACTION && qstrcmp(operacao, "ROLLBACK") == 0 ? SQLITE_DENY : SQLITE_OK;
    };
    {
        auto guard = db.lock();
        sqlite3_set_authorizer(db.handle(), recusar, nullptr);
    }
    // The second row repeats the first's key, so the transaction fails after writing one.
    Batch falha;
    falha.execute(QStringLiteral("CREATE TEMP TABLE IF NOT EXISTS rollback_recusado (id INTEGER PRIMARY KEY)"));
    falha.execute(QStringLiteral("INSERT INTO rollback_recusado (id) VALUES (1)"));
    falha.execute(QStringLiteral("INSERT INTO rollback_recusado (id) VALUES (1)"));
    try {
        db.commit(falha);
    } catch (const DatabaseException&) {
    }
    auto guard = db.lock();
    if (db.handle()) sqlite3_set_authorizer(db.handle(), nullptr, nullptr);
}
