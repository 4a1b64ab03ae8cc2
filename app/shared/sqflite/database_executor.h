#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

#include "app/shared/sqflite/batch.h"

class SqlRowCursor;

// What a query of one table may narrow, order and page.
struct QueryOptions {
    QString where;
    QVariantList whereArgs;
    QString orderBy;
    std::optional<int> limit;
    std::optional<int> offset;
};

// Where statements run: the shared connection itself or one of its open transactions.
// Every value reaches SQLite as a bound argument; only table and column names, which
// come from code, are part of the statement text.
class DatabaseExecutor {
public:
    virtual ~DatabaseExecutor() = default;

    virtual QList<SqlRow> rawQuery(const QString& sql, const QVariantList& arguments = {}) = 0;
    // Steps the statement and hands each row to `read` as a cursor over its columns, so a
    // read of many rows builds no map per row. `read` may run other statements; what it
    // throws ends the read and propagates.
    virtual void forEachRow(const QString& sql, const QVariantList& arguments,
                            const std::function<void(const SqlRowCursor&)>& read) = 0;
    // Runs one statement; gives the number of rows it changed.
    virtual int execute(const QString& sql, const QVariantList& arguments = {}) = 0;
    // The bytes of one blob column of the table's row with that rowid, read from the file
    // straight into the array: an image of megabytes is copied once, where a statement's value
    // of it is copied twice. Table and column come from code. A row or column that is not there,
    // or a NULL, fails as a statement does; an empty value gives a null array.
    virtual QByteArray readBlob(const QString& table, const QString& column, qint64 rowid) = 0;

    void insert(const QString& table, const ColumnMap& values);
    void insert(const QString& table, const ColumnRow& row);
    int update(const QString& table, const ColumnMap& values, const QString& where,
               const QVariantList& whereArgs);
    // SELECT * of the table, narrowed, ordered and paged as `options` says, its rows handed to
    // `read` as forEachRow hands them.
    void queryEach(const QString& table, const QueryOptions& options,
                   const std::function<void(const SqlRowCursor&)>& read);
    // The statement queryEach runs for those options; its arguments are the options' whereArgs,
    // then the limit (-1 for none) when there is a limit or an offset, then the offset.
    static QString selectText(const QString& table, const QueryOptions& options);

    // Runs the batch's statements in order as one unit (inside the open transaction, or a
    // transaction of its own on the connection). With continueOnError a failing statement
    // is written to the log with its text and the rest still run; otherwise the first
    // failure undoes the batch and propagates.
    void commit(const Batch& batch, bool continueOnError = false);

protected:
    // Runs the work atomically: directly inside an open transaction, otherwise in a new one.
    virtual void runAtomically(const std::function<void()>& work) = 0;
};
