#pragma once

#include <sqlite3.h>

#include <QScopeGuard>

#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/sqlite_database.h"
#include "app/shared/utils/logger.h"

// Runs `work` with the connection's commits not waiting for the disk: a power cut may take what
// it committed back, with whatever was committed after it, until a commit that waits (every
// other one) writes the log through; a killed process loses nothing, and the file stays sound
// either way. For rows fetched again when lost, as a download's pages are until their table is
// recorded as fetched. Inside an open transaction the work is that transaction's, and waits
// with its commit.
template <typename Work>
void semEsperarODisco(SqliteDatabase& db, Work&& work) {
    // Held throughout, so no other thread's commit runs at the lower level.
    auto guard = db.lock();
    if (!db.handle() || !sqlite3_get_autocommit(db.handle())) {
        work();
        return;
    }
    const int level = db.rawQuery(QStringLiteral("PRAGMA synchronous")).first().first().toInt();
    db.execute(QStringLiteral("PRAGMA synchronous = NORMAL"));
    const auto restore = qScopeGuard([&] {
        // A pragma takes no bound argument; the level is an int, never text.
        const QByteArray pragma = "PRAGMA synchronous = " + QByteArray::number(level);
        if (!db.handle() || sqlite3_exec(db.handle(), pragma.constData(), nullptr, nullptr, nullptr) == SQLITE_OK) return;
        // Left at the lower level, the connection would commit every later sale without waiting
        // for the disk: it is closed instead, and its owner opens a new one at the next use.
        Logger::saveLogFile(QStringLiteral("O banco de dados não voltou ao nível de sincronização %1 (%2): a conexão foi fechada")
                                .arg(level)
                                .arg(QString::fromUtf8(sqlite3_errmsg(db.handle()))));
        db.close();
    });
    work();
}

// Runs the batch as the connection's commit does, but without waiting for the disk.
inline void commitSemEsperarODisco(SqliteDatabase& db, const Batch& batch) {
    if (batch.isEmpty()) {
        db.commit(batch);
        return;
    }
    semEsperarODisco(db, [&] { db.commit(batch); });
}
