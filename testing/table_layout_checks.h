#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

#include "app/shared/sqflite/sqlite_database.h"

// What a test expects of one column, checked against PRAGMA table_info. `defaultValue` is
// the declared default as SQLite reports it (null QString: no default).
struct ExpectedColumn {
    const char* table;
    const char* column;
    const char* type;
    bool notNull;
    // SQLite reports a default as the SQL text of its expression, so DEFAULT 'a' is expected with
    // its quotes.
    QString defaultValue;
    bool primaryKey = false;
};

namespace TableLayoutChecks {

inline void expectColumns(SqliteDatabase& db, const std::vector<ExpectedColumn>& expected) {
    for (const ExpectedColumn& e : expected) {
        SCOPED_TRACE(QStringLiteral("%1.%2").arg(e.table, e.column).toStdString());
        // "notnull" is quoted because NOTNULL is an SQL keyword.
        const auto rows = db.rawQuery(QStringLiteral("SELECT type, \"notnull\", dflt_value, pk FROM "
                                                     "pragma_table_info(?) WHERE name = ?"),
                                      {QString::fromUtf8(e.table), QString::fromUtf8(e.column)});
        // Guards rows[0]. A missing table gives no rows either, and the assertion leaves the
        // function, so later entries go unchecked.
        ASSERT_EQ(rows.size(), 1) << "column missing";
        EXPECT_EQ(rows[0].value("type").toString(), QString::fromUtf8(e.type));
        EXPECT_EQ(rows[0].value("notnull").toInt() == 1, e.notNull);
        const QVariant dflt = rows[0].value("dflt_value");
        // Null is tested apart because QString's == treats null and empty strings as equal.
        if (e.defaultValue.isNull()) {
            EXPECT_TRUE(dflt.isNull()) << dflt.toString().toStdString();
        } else {
            EXPECT_EQ(dflt.toString(), e.defaultValue);
        }
        // pk is the column's 1-based place in the primary key, 0 outside it, so the second column
        // of a composite key reports 2.
        EXPECT_EQ(rows[0].value("pk").toInt() > 0, e.primaryKey);
    }
}

inline QStringList columnNames(SqliteDatabase& db, const QString& table) {
    QStringList names;
    for (const auto& row : db.rawQuery(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {table}))
        names << row.value("name").toString();
    return names;
}

// The index's columns in order, or an empty list when the table has no such index.
inline QStringList indexColumns(SqliteDatabase& db, const QString& index) {
    QStringList names;
    // An indexed expression has no column name and appears as an empty string.
    for (const auto& row : db.rawQuery(QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"), {index}))
        names << row.value("name").toString();
    return names;
}

inline QString indexSql(SqliteDatabase& db, const QString& index) {
    // An index SQLite makes itself for a UNIQUE constraint has NULL here, so it too gives an empty
    // string.
    const auto rows = db.rawQuery(
        QStringLiteral("SELECT sql FROM sqlite_master WHERE type = 'index' AND name = ?"), {index});
    return rows.isEmpty() ? QString() : rows[0].value("sql").toString();
}

// "table.column -> parent.parentColumn" for every foreign key of the table.
inline QStringList foreignKeys(SqliteDatabase& db, const QString& table) {
    QStringList keys;
    // Each entry also ends with the update action, as in "order_id -> orders.id CASCADE"; a
    // composite key gives one entry per column.
    for (const auto& row : db.rawQuery(QStringLiteral("SELECT \"from\", \"table\", \"to\", on_update FROM "
                                                      "pragma_foreign_key_list(?) ORDER BY \"from\""),
                                       {table}))
        keys << QStringLiteral("%1 -> %2.%3 %4")
                    .arg(row.value("from").toString(), row.value("table").toString(), row.value("to").toString(),
                         row.value("on_update").toString());
    return keys;
}

}  // namespace TableLayoutChecks
