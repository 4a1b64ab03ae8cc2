#pragma once

#include <gtest/gtest.h>

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>

#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/database_exception.h"
#include "app/shared/sqflite/sqlite_database.h"
#include "testing/temp_folder.h"

// One column as PRAGMA table_info reports it. The default is the declared text ("0",
// "'[]'"), empty when the column has none.
struct SchemaColumn {
    // The defaults describe a plain nullable column with no default that is outside the primary
    // key, so a test spells out only what differs.
    SchemaColumn(const char* name, const char* type, bool notNull = false, const char* defaultValue = "",
                 bool primaryKey = false)
        : name(QString::fromUtf8(name)),
          type(QString::fromUtf8(type)),
          notNull(notNull),
          defaultValue(QString::fromUtf8(defaultValue)),
          primaryKey(primaryKey) {}
    QString name;
    QString type;
    bool notNull;
    QString defaultValue;
    bool primaryKey;
};

// A temporary database file on which table creators run the way the schema creation runs
// them: everything in one batch, foreign keys switched on afterwards.
class SchemaTableTest : public WorkingFolderTest {
protected:
    void SetUp() override {
        WorkingFolderTest::SetUp();
        db_ = SqliteDatabase::open(folder().file(QStringLiteral("schema_table_test.db")));
    }
    void TearDown() override {
        // GoogleTest calls TearDown even when SetUp failed, so the database may not have been
        // opened. It is closed and released before the base class tears down.
        if (db_) db_->close();
        db_.reset();
        WorkingFolderTest::TearDown();
    }

    // Valid only between SetUp and TearDown, as it dereferences the pointer unchecked.
    SqliteDatabase& db() { return *db_; }

    // The creators run in the order given and all fill the same batch, which is committed once.
    void create(std::initializer_list<std::function<void(Batch&)>> creators) {
        Batch batch;
        for (const auto& creator : creators) creator(batch);
        db_->commit(batch);
        db_->execute(QStringLiteral("PRAGMA foreign_keys = ON"));
    }

    // Compares names and their order first, then each column's details. The checks are EXPECT
    // ones, so a single run reports every difference, labelled "table.column".
    void expectColumns(const QString& table, const QList<SchemaColumn>& expected) {
        const QList<SqlRow> rows = db_->rawQuery(QStringLiteral("PRAGMA table_info(%1)").arg(table));
        QStringList actualNames;
        for (const SqlRow& row : rows) actualNames << row.value(QStringLiteral("name")).toString();
        QStringList expectedNames;
        for (const SchemaColumn& column : expected) expectedNames << column.name;
        EXPECT_EQ(actualNames, expectedNames) << table.toStdString();
        // Stops at the shorter list, so a missing or extra column, already reported by the name
        // check, cannot lead to an index out of range.
        for (int i = 0; i < rows.size() && i < expected.size(); ++i) {
            const SqlRow& row = rows[i];
            const SchemaColumn& column = expected[i];
            const std::string where = (table + QLatin1Char('.') + column.name).toStdString();
            EXPECT_EQ(row.value(QStringLiteral("type")).toString(), column.type) << where;
            EXPECT_EQ(row.value(QStringLiteral("notnull")).toInt() == 1, column.notNull) << where;
            // A column without a default reports NULL, which reads as an empty string. A declared
            // empty text default stays distinct, as it is reported with its quotes.
            EXPECT_EQ(row.value(QStringLiteral("dflt_value")).toString(), column.defaultValue) << where;
            // `pk` is the column's position in the primary key counted from 1, so the second
            // column of a composite key reports 2; anything above 0 is part of the key.
            EXPECT_EQ(row.value(QStringLiteral("pk")).toInt() > 0, column.primaryKey) << where;
        }
    }

    // The table's foreign keys as "column->table(column)".
    QStringList foreignKeys(const QString& table) {
        QStringList keys;
        for (const SqlRow& row : db_->rawQuery(QStringLiteral("PRAGMA foreign_key_list(%1)").arg(table)))
            keys << QStringLiteral("%1->%2(%3)")
                        .arg(row.value(QStringLiteral("from")).toString(),
                             row.value(QStringLiteral("table")).toString(),
                             row.value(QStringLiteral("to")).toString());
        // Sorted so that the result does not depend on the order SQLite lists the keys in;
        // expected lists must be sorted too.
        keys.sort();
        return keys;
    }

    // Names of the indexes of a table that were declared by a statement (not the automatic
    // index of a primary key), with "unique" and "partial" marks.
    QStringList indexes(const QString& table) {
        QStringList names;
        for (const SqlRow& row : db_->rawQuery(QStringLiteral("PRAGMA index_list(%1)").arg(table))) {
            // Origin "c" marks an index made by CREATE INDEX; those behind a UNIQUE constraint
            // ("u") or a primary key ("pk") are skipped.
            if (row.value(QStringLiteral("origin")).toString() != QStringLiteral("c")) continue;
            QString text = row.value(QStringLiteral("name")).toString();
            // The marks are added in a fixed order, so an index with both reads "name unique
            // partial".
            if (row.value(QStringLiteral("unique")).toInt() == 1) text += QStringLiteral(" unique");
            if (row.value(QStringLiteral("partial")).toInt() == 1) text += QStringLiteral(" partial");
            names << text;
        }
        names.sort();
        return names;
    }

    // Columns come in their order within the index and are left unsorted, since that order is part
    // of what an index is.
    QStringList indexColumns(const QString& index) {
        QStringList columns;
        for (const SqlRow& row : db_->rawQuery(QStringLiteral("PRAGMA index_info(%1)").arg(index)))
            columns << row.value(QStringLiteral("name")).toString();
        return columns;
    }

    QStringList triggersOn(const QString& table) {
        QStringList names;
        for (const SqlRow& row :
             db_->rawQuery(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'trigger' AND tbl_name = ? "
                                          "ORDER BY name"),
                           {table}))
            names << row.value(QStringLiteral("name")).toString();
        return names;
    }

    // Meant for queries that give a single value; an invalid QVariant comes back when there is no
    // row.
    QVariant value(const QString& sql, const QVariantList& args = {}) {
        const QList<SqlRow> rows = db_->rawQuery(sql, args);
        if (rows.isEmpty() || rows.first().isEmpty()) return {};
        return rows.first().first();
    }

    // The message a statement is refused with; empty when it passes.
    QString refusal(const QString& sql, const QVariantList& args = {}) {
        // The statement really runs, so one that passes leaves its changes in the database for the
        // rest of the test. Only a DatabaseException counts as a refusal; other exceptions reach
        // the test.
        try {
            db_->execute(sql, args);
        } catch (const DatabaseException& e) {
            return e.message();
        }
        return {};
    }

private:
    std::shared_ptr<SqliteDatabase> db_;
};
