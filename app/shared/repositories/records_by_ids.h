#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include "app/shared/repositories/base_repository_local.h"

// The records whose `column` holds one of the ids, keyed by id, read a few hundred ids to a
// statement so that a list of any length stays under SQLite's bound on arguments; deleted
// records too when `deleted`. Inside `txn` when one is given.
template <typename Repository, typename T = typename Repository::Record>
QHash<QString, T> recordsByIds(const Repository& repository, const QString& column, const QStringList& ids, bool deleted,
                               DatabaseExecutor* txn) {
    constexpr qsizetype kPorLeitura = 500;
    QHash<QString, T> lidos;
    // Products are large records, moved whenever the table grows: it is made to size at once.
    lidos.reserve(ids.size());
    for (qsizetype inicio = 0; inicio < ids.size(); inicio += kPorLeitura) {
        const QStringList parte = ids.mid(inicio, kPorLeitura);
        ReadOptions<T> options;
        options.where = column + QStringLiteral(" IN (") + QStringList(parte.size(), QStringLiteral("?")).join(u',') + u')';
        for (const QString& id : parte) options.whereArgs << id;
        options.deleted = deleted;
        options.txn = txn;
        for (T& record : repository.getFull(options)) {
            const QString id = record.base->id;
            lidos.insert(id, std::move(record));
        }
    }
    return lidos;
}
