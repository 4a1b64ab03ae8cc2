#pragma once

#include <sqlite3.h>

#include <QScopeGuard>
#include <QStringList>
#include <functional>

#include "app/shared/sqflite/sqlite_database.h"

// The query plan of every statement `work` runs on the connection, in order, each as the lines
// of EXPLAIN QUERY PLAN joined by line breaks, explained with `argumentos` bound. A plan that
// names no index walks its table, even where SQLite words a MAX() over a walk as "SEARCH".
inline QStringList planosDasInstrucoes(SqliteDatabase& db, const std::function<void()>& work,
                                       const QVariantList& argumentos) {
    QStringList instrucoes;
    {
        auto guard = db.lock();
        sqlite3_trace_v2(
            db.handle(), SQLITE_TRACE_STMT,
            [](unsigned, void* destino, void* stmt, void*) {
                static_cast<QStringList*>(destino)->append(QString::fromUtf8(sqlite3_sql(static_cast<sqlite3_stmt*>(stmt))));
                return 0;
            },
            &instrucoes);
    }
    {
        const auto semRastro = qScopeGuard([&] {
            auto guard = db.lock();
            sqlite3_trace_v2(db.handle(), 0, nullptr, nullptr);
        });
        work();
    }
    QStringList planos;
    for (const QString& sql : instrucoes) {
        QStringList linhas;
        for (const SqlRow& linha : db.rawQuery(QStringLiteral("EXPLAIN QUERY PLAN ") + sql, argumentos))
            linhas << linha.value(QStringLiteral("detail")).toString();
        planos << linhas.join(u'\n');
    }
    return planos;
}
