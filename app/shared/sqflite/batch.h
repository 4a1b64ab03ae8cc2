#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// Column name to value, as written to or read from a row. Names come from code (a
// repository's toMap), never from outside input; values are always bound.
using ColumnMap = QVariantMap;
using SqlRow = QVariantMap;

class ColumnRow;

// Statements gathered to be run together by DatabaseExecutor::commit.
class Batch {
public:
    struct Entry {
        QString sql;
        QVariantList arguments;
    };

    void execute(const QString& sql, const QVariantList& arguments = {});
    void insert(const QString& table, const ColumnMap& values);
    void insert(const QString& table, const ColumnRow& row);
    // Removes every row of the table.
    void deleteAll(const QString& table);

    const QList<Entry>& entries() const { return entries_; }
    bool isEmpty() const { return entries_.isEmpty(); }
    qsizetype size() const { return entries_.size(); }

private:
    QList<Entry> entries_;
};

namespace SqlText {
// An identifier (table or column) quoted for SQLite.
QString identifier(const QString& name);
// SQLite's local time now in the one form every stored time takes ("yyyy-MM-ddTHH:mm:ss.zzz"),
// for the triggers and defaults that write a time themselves: a day's reads compare the texts.
QString localNow();
// INSERT INTO table (columns...) VALUES (?, ...), with the values in column order.
Batch::Entry insertStatement(const QString& table, const ColumnMap& values);
Batch::Entry insertStatement(const QString& table, const ColumnRow& row);
}  // namespace SqlText
