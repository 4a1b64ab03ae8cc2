#pragma once

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "app/shared/dtos/base_dto_fields.h"
#include "app/shared/sqflite/column_row.h"
#include "app/shared/sqflite/database_executor.h"
#include "app/shared/sqflite/operacao.h"

class SqliteDatabase;

// What every table repository does that does not depend on its record type: the key
// column, the base columns, existence, counting, soft and hard deletes.
class RepositoryTable {
public:
    virtual ~RepositoryTable() = default;

    virtual QString getTableName() const = 0;
    QString getIdColumnName() const { return QStringLiteral("id_") + getTableName(); }

    // Adds the table's CREATE TABLE statement (and indexes and seed rows) to the batch.
    virtual void create(Batch& batch) const = 0;
    // Adds the table's triggers, where it has any.
    virtual void createTrigger(Batch&) const {}

    BaseDtoFields baseFromMap(const SqlRow& row) const;
    // The key column and the three times of a record's base fields; the row names the key first.
    ColumnMap baseToMap(const std::optional<BaseDtoFields>& base) const;
    // Room is made at once for the row's `columns`, base ones included, which the row then fills.
    ColumnRow baseToRow(const std::optional<BaseDtoFields>& base, qsizetype columns = 4) const;

    // A live row matches the condition (which comes from code; values are bound).
    bool exists(const QString& where = QString(), const QVariantList& whereArgs = {}) const;
    // A row with this id exists, live or deleted.
    bool dataExists(const QString& id, DatabaseExecutor* db = nullptr) const;
    std::optional<qint64> getNumberOfRows(bool deleted = false) const;
    // Removes every row: the one operation that really deletes.
    void deleteAll() const;

    // Runs `leituras` on the process's read-only connection (SQFLiteHelper::getDbLeitura) as of
    // one moment (SqliteDatabase::readAsOfOneMoment): a long read on a worker, given that
    // connection, neither holds the counter's writes back nor sees one of them halfway.
    static void numaMesmaLeitura(const std::function<void(DatabaseExecutor& leitura)>& leituras);

    // Releases what the repository holds when its service goes away.
    virtual void dispose() {}

protected:
    static std::shared_ptr<SqliteDatabase> database();
    // The SQL condition of a read: the caller's condition in parentheses, the live-row
    // filter unless deleted rows are wanted, and the key.
    QString readCondition(const QString& where, bool deleted, bool byId) const;
    // The statement of a read of one row by its key alone, as a read with that condition writes
    // it: built once per table, since the sync reads every queued record it sends this way.
    QString readByIdText(bool deleted) const;
    // Writes the soft delete's columns (data_hora_deletado and what the table adds) to one row.
    int softDelete(DatabaseExecutor& txn, const QString& id, const ColumnMap& values) const;
    // Runs a write and turns its database failure into the operator's message.
    template <typename Write>
    auto translating(Operacao operacao, const QString& id, Write&& write) const;
};

#include "app/shared/sqflite/sqflite_helper.h"

template <typename Write>
auto RepositoryTable::translating(Operacao operacao, const QString& id, Write&& write) const {
    try {
        return write();
    } catch (const DatabaseException& e) {
        SQFLiteHelper::throwable(e, getTableName(), id, operacao);
    }
}
