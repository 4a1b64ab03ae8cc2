/*
 * Exercises the schema operations against a small database built by the fixture, with one table
 * laid out for column removal and one that brings in an internal SQLite table. Removal runs inside
 * a transaction, as a rebuild of several statements, and is checked through the catalogue and the
 * surviving row. The line-dropping function is pure text work and is tested without a database.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "app/shared/sqflite/sqflite_utils.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace {

class SqfliteUtilsTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema s;
        s.tableCreators.push_back([](Batch& b) {
            // One column per line, because column removal edits this stored text line by line;
            // foto is last so that the comma before it has to go.
            b.execute("CREATE TABLE produto (\n"
                      "id_produto TEXT PRIMARY KEY NOT NULL,\n"
                      "descricao TEXT,\n"
                      "foto BLOB\n"
                      ")");
            // AUTOINCREMENT makes SQLite create sqlite_sequence, which the table listing must
            // hide.
            b.execute("CREATE TABLE seq (id INTEGER PRIMARY KEY AUTOINCREMENT, v TEXT)");
            b.execute("INSERT INTO seq (v) VALUES ('x')");
            b.execute("INSERT INTO produto VALUES ('p1', 'Café', x'01')");
        });
        return s;
    }
};

TEST_F(SqfliteUtilsTest, CatalogueQueries) {
    auto conn = db();
    QStringList names;
    for (const auto& t : SQFliteUtils::getAllTables(*conn)) names << t.name;
    EXPECT_EQ(names, (QStringList{"produto", "seq"}));  // sqlite_sequence left out
    // "prod" is only a prefix of produto, so produto must remain; a prefix match would give 0
    // tables.
    ASSERT_EQ(SQFliteUtils::getAllTables(*conn, {"seq", "prod"}).size(), 1);  // exact names only
    EXPECT_TRUE(SQFliteUtils::columnExists("foto", *conn, "produto"));
    EXPECT_FALSE(SQFliteUtils::columnExists("foto", *conn, "nao_existe"));
    EXPECT_TRUE(SQFliteUtils::tableExists(*conn, "seq"));
    EXPECT_FALSE(SQFliteUtils::tableExists(*conn, "stone_config"));
    EXPECT_EQ(SQFliteUtils::versaoSqlite(*conn), QString::fromUtf8(sqlite3_libversion()));
}

TEST_F(SqfliteUtilsTest, RemovingTheLastColumnKeepsRowsAndLeavesNoDanglingComma) {
    auto conn = db();
    conn->transaction([](Transaction& t) { SQFliteUtils::removerColuna(t, "produto", "foto"); });
    EXPECT_FALSE(SQFliteUtils::columnExists("foto", *conn, "produto"));
    EXPECT_EQ(conn->rawQuery("SELECT descricao FROM produto").first().value("descricao").toString(), "Café");
    // The renamed original must be gone once its rows are copied.
    EXPECT_FALSE(SQFliteUtils::tableExists(*conn, "tmp_produto"));
}

TEST_F(SqfliteUtilsTest, RemovingFailsForUnknownTableOrColumn) {
    auto conn = db();
    for (const auto& [table, column, message] :
         std::vector<std::tuple<QString, QString, QString>>{{"nada", "x", "Tabela não encontrada."},
                                                            {"produto", "preco", "Coluna não encontrada."}}) {
        try {
            conn->transaction([&, table = table, column = column](Transaction& t) { SQFliteUtils::removerColuna(t, table, column); });
            // Reached only when the removal did not throw.
            ADD_FAILURE() << table.toStdString();
        } catch (const AppException& e) {
            EXPECT_EQ(e.message(), message);
        }
    }
}

TEST(SqfliteUtilsRemoverLinha, DropsEveryLineNamingTheColumn) {
    const QString sql = "CREATE TABLE t (\na TEXT,\nfoto BLOB,\nfoto_url TEXT,\nb TEXT\n)";
    // foto_url contains "foto", so its line goes as well.
    EXPECT_EQ(SQFliteUtils::removerLinha(sql, "foto", false), "CREATE TABLE t (\na TEXT,\nb TEXT\n)");
    // Dropping b leaves five lines, and kept[3], "foto_url TEXT,", loses its comma. The match is
    // case-sensitive, so the capital B in TABLE and BLOB does not count.
    EXPECT_EQ(SQFliteUtils::removerLinha(sql, "b", true),
              "CREATE TABLE t (\na TEXT,\nfoto BLOB,\nfoto_url TEXT\n)");
}

}  // namespace
