#include <gtest/gtest.h>
#include <sqlite3.h>

#include "app/shared/sqflite/batch.h"
#include "app/shared/sqflite/column_row.h"
#include "app/shared/sqflite/database_exception.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace {

// A table whose insert trigger refuses a code already stored and numbers each row by how many
// rows stood before it, as the catalogue's checks and generated codes read the rows before.
class BatchCommitTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators.push_back([](Batch& b) {
            b.execute("CREATE TABLE linha (id TEXT PRIMARY KEY NOT NULL, codigo INTEGER NOT NULL, ordem INTEGER)");
            b.execute("CREATE TRIGGER linha_codigo_unico BEFORE INSERT ON linha BEGIN "
                      "SELECT RAISE(ABORT, 'Código repetido.') WHERE EXISTS (SELECT 1 FROM linha WHERE codigo = new.codigo); END");
            b.execute("CREATE TRIGGER linha_ordem AFTER INSERT ON linha BEGIN "
                      "UPDATE linha SET ordem = (SELECT COUNT(*) FROM linha) WHERE id = new.id; END");
            b.execute("CREATE TABLE outra (id TEXT PRIMARY KEY NOT NULL)");
        });
        return s;
    }

    static ColumnRow linha(int n, int codigo) {
        ColumnRow row;
        row.insert(QStringLiteral("id"), QStringLiteral("l%1").arg(n, 4, 10, QLatin1Char('0')));
        row.insert(QStringLiteral("codigo"), codigo);
        return row;
    }

    // The statements the connection starts while `work` runs, those of triggers left out.
    int statementsOf(const std::function<void()>& work) {
        auto connection = db();
        int started = 0;
        const auto lock = connection->lock();
        sqlite3_trace_v2(
            connection->handle(), SQLITE_TRACE_STMT,
            [](unsigned, void* count, void*, void* text) {
                if (!QByteArray(static_cast<const char*>(text)).startsWith("--")) ++*static_cast<int*>(count);
                return 0;
            },
            &started);
        work();
        sqlite3_trace_v2(connection->handle(), 0, nullptr, nullptr);
        return started;
    }
};

// A run of one table's inserts is written many rows a statement, each row's triggers firing in
// order and seeing the rows before it; a run ends where another statement stands between.
TEST_F(BatchCommitTest, ARunOfInsertsIsWrittenManyRowsAStatementWithEachRowsTriggersInOrder) {
    Batch batch;
    for (int n = 1; n <= 200; ++n) batch.insert(QStringLiteral("linha"), linha(n, n));
    batch.insert(QStringLiteral("outra"), ColumnMap{{QStringLiteral("id"), QStringLiteral("o1")}});
    for (int n = 201; n <= 203; ++n) batch.insert(QStringLiteral("linha"), linha(n, n));
    const int statements = statementsOf([&] { db()->commit(batch); });
    // BEGIN and COMMIT, 200 rows in four, one, and three in two.
    EXPECT_LE(statements, 2 + 4 + 1 + 2);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM linha")), 203);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM linha WHERE ordem = CAST(SUBSTR(id, 2) AS INTEGER)")), 203)
        << "a row's trigger did not see exactly the rows before it";
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM outra")), 1);
}

// A row its trigger refuses, even inside a statement of many, undoes the whole batch and raises
// the trigger's message; with continueOnError only that row is left out.
TEST_F(BatchCommitTest, ARefusedRowUndoesTheBatchOrAloneIsLeftOut) {
    Batch batch;
    for (int n = 1; n <= 100; ++n) batch.insert(QStringLiteral("linha"), linha(n, n == 70 ? 3 : n));
    try {
        db()->commit(batch);
        FAIL() << "the repeated code was stored";
    } catch (const DatabaseException& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Código repetido."))) << e.message().toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM linha")), 0);

    db()->commit(batch, /*continueOnError=*/true);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM linha")), 99);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM linha WHERE id = 'l0070'")), 0);
}

}  // namespace
