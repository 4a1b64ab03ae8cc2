#pragma once

#include <QList>
#include <QString>

#include "app/shared/sqflite/sqflite_utils.h"

class DatabaseExecutor;

// Converts a file whose tables still have integer keys filled by SQLite into one whose
// every key and foreign key is a UUID-shaped text, so rows stay unique across the devices
// of a company. Both ends of each relationship are rewritten by the same rule, so every
// relationship survives. Runs inside the upgrade's transaction.
class SqfliteMigracaoOskelCloud {
public:
    // One foreign key as PRAGMA foreign_key_list reports it.
    struct ForeignKey {
        QString table;  // the referenced table
        QString from;   // the local column
        QString to;     // the referenced column
    };

    explicit SqfliteMigracaoOskelCloud(DatabaseExecutor& db) : db_(db) {}

    // Rebuilds every table keyed by an integer with text columns and rewrites every key
    // and foreign-key value. Does nothing at all (not even a pragma) when no table needs it.
    void realizarMigracaoOskelCloud();

    // The new CREATE statement of one table: text keys, cascading references.
    static QString _atualizarEstruturaDaTabela(const SQFliteUtils::TableRow& table,
                                               const QList<ForeignKey>& foreignKeys);

    // The identifier text an old integer key becomes: the zero prefix and the number's
    // last twelve digits. Matches the SQL the migration runs.
    static QString identificadorDoInteiro(qint64 value);

private:
    QList<ForeignKey> foreignKeysOf(const QString& table);

    DatabaseExecutor& db_;
    QList<SQFliteUtils::TableRow> tabelas_;
};
