#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "app/shared/repositories/base_repository_local.h"

// Hands `ler` the ids a few hundred at a time, each run with the "?,?,…" of its placeholders, so
// that a statement over a list of any length stays under SQLite's bound on arguments.
template <typename Ler>
void inRunsOfIds(const QStringList& ids, Ler&& ler) {
    constexpr qsizetype kPorLeitura = 500;
    for (qsizetype inicio = 0; inicio < ids.size(); inicio += kPorLeitura) {
        const QStringList parte = ids.mid(inicio, kPorLeitura);
        ler(parte, QStringList(parte.size(), QStringLiteral("?")).join(u','));
    }
}

// The records whose `column` holds one of the ids, keyed by id, read as inRunsOfIds hands the ids
// out; deleted records too when `deleted`. Inside `txn` when one is given.
template <typename Repository, typename T = typename Repository::Record>
QHash<QString, T> recordsByIds(const Repository& repository, const QString& column, const QStringList& ids, bool deleted,
                               DatabaseExecutor* txn) {
    QHash<QString, T> lidos;
    // Products are large records, moved whenever the table grows: it is made to size at once.
    lidos.reserve(ids.size());
    inRunsOfIds(ids, [&](const QStringList& parte, const QString& marcas) {
        ReadOptions<T> options;
        options.where = column + QStringLiteral(" IN (") + marcas + u')';
        for (const QString& id : parte) options.whereArgs << id;
        options.deleted = deleted;
        options.txn = txn;
        // QHash::insert takes the record by const reference and would copy it whole; emplace
        // moves it in (the later of two records of one id still wins).
        for (T& record : repository.getFull(options)) {
            QString id = record.base->id;
            lidos.emplace(std::move(id), std::move(record));
        }
    });
    return lidos;
}
