#include <gtest/gtest.h>

#include <sqlite3.h>

#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <iterator>
#include <thread>

#include "app/shared/exceptions/erro_db_corrompido_exception.h"
#include "app/shared/sqflite/column_row.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace {

// A schema with one table, whose creator and steps count how often they run.
struct CountingSchema {
    std::shared_ptr<std::atomic<int>> creates = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<QStringList> stepsRun = std::make_shared<QStringList>();

    SqfliteSchema schema(std::vector<int> stepVersions = {}) const {
        SqfliteSchema s;
        auto createsCopy = creates;
        s.tableCreators.push_back([createsCopy](Batch& batch) {
            ++*createsCopy;
            batch.execute("CREATE TABLE nota (id_nota TEXT PRIMARY KEY NOT NULL, texto TEXT)");
        });
        for (int version : stepVersions) {
            auto runs = stepsRun;
            s.migrationSteps.push_back({version, [runs, version](MigrationContext& c) {
                                            runs->append(QString::number(version));
                                            c.batch().execute(QStringLiteral(
                                                "ALTER TABLE nota ADD COLUMN c%1 TEXT")
                                                                  .arg(version));
                                        }});
        }
        return s;
    }
};

// Writes a file at the given user version with the table the counting schema creates.
void writeOldFile(const QString& path, int version) {
    auto plain = SqliteDatabase::open(path);
    plain->execute("CREATE TABLE nota (id_nota TEXT PRIMARY KEY NOT NULL, texto TEXT)");
    plain->setVersion(version);
    plain->close();
}

QStringList columnsOf(SqliteDatabase& db, const QString& table) {
    QStringList names;
    for (const SqlRow& row : db.rawQuery(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        names << row.value("name").toString();
    return names;
}

class SqfliteOpenTest : public DatabaseTest {
protected:
    CountingSchema counting;
};

TEST_F(SqfliteOpenTest, FirstOpenCreatesTheFileAtTheCurrentVersion) {
    SQFLiteHelper::setSchemaForTesting(counting.schema({120}));
    const QString path = SQFLiteHelper().getPath();
    EXPECT_EQ(path, folder().file("databases/oskel_db.db"));

    auto connection = db();
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(*counting.creates, 1);
    EXPECT_TRUE(counting.stepsRun->isEmpty()) << "a new file is built at the current version";
    EXPECT_EQ(connection->getVersion(), SQFLiteHelper::kSchemaVersion);
    EXPECT_EQ(count("PRAGMA auto_vacuum"), 2) << "new files use incremental auto-vacuum";
    EXPECT_EQ(count("PRAGMA foreign_keys"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM nota"), 0);
}

// The database core holds no schema of its own (nothing in this executable registers the
// shell's): without one an open fails before any file is made.
TEST_F(SqfliteOpenTest, NoOpenWithoutASchema) {
    SQFLiteHelper::setSchemaForTesting(std::nullopt);
    EXPECT_THROW(SQFLiteHelper().getDb(), std::logic_error);
    EXPECT_FALSE(QFileInfo::exists(SQFLiteHelper().getPath()));
}

TEST_F(SqfliteOpenTest, OlderFileRunsOnlyTheStepsAboveItsVersionInOrder) {
    writeOldFile(SQFLiteHelper().getPath(), 100);
    SQFLiteHelper::setSchemaForTesting(counting.schema({SQFLiteHelper::kSchemaVersion, 90, 101, 120, 100}));

    auto connection = db();
    EXPECT_EQ(*counting.creates, 0);
    EXPECT_EQ(*counting.stepsRun, QStringList({"101", "120", QString::number(SQFLiteHelper::kSchemaVersion)}));
    EXPECT_EQ(connection->getVersion(), SQFLiteHelper::kSchemaVersion);
    EXPECT_EQ(count("PRAGMA auto_vacuum"), 0) << "an existing file keeps its mode";
    EXPECT_EQ(count("PRAGMA foreign_keys"), 1);
    EXPECT_TRUE(columnsOf(*connection, "nota").contains("c120"));
    EXPECT_TRUE(logText().contains(QStringLiteral("da versão 100 para a versão %1").arg(SQFLiteHelper::kSchemaVersion)));
}

// A file that lost many rows holds a long free list: each start gives back at most its bounded
// share of it, so no start waits seconds on it, and the next starts give back the rest.
TEST_F(SqfliteOpenTest, EachStartFreesABoundedShareOfTheFreeList) {
    SQFLiteHelper::setSchemaForTesting(counting.schema());
    constexpr int kLimite = SQFLiteHelper::kPaginasLiberadasPorAbertura;
    // Rows of about a hundred pages each, some three bounds of them in all.
    db()->execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                 "INSERT INTO nota SELECT 'n' || i, randomblob(409600) FROM n")
                      .arg(3 * kLimite / 100));
    db()->execute("DELETE FROM nota");
    const qint64 livres = count("PRAGMA freelist_count");
    ASSERT_GT(livres, 2 * kLimite);
    for (int abertura = 1; abertura <= 2; ++abertura) {
        SCOPED_TRACE(abertura);
        SQFLiteHelper::closeDb();
        db();
        EXPECT_EQ(count("PRAGMA freelist_count"), livres - abertura * kLimite);
        EXPECT_EQ(db()->rawQuery("PRAGMA integrity_check").value(0).value("integrity_check").toString(), "ok");
    }
}

TEST_F(SqfliteOpenTest, FileAtTheCurrentVersionRunsNeitherCreateNorUpgrade) {
    writeOldFile(SQFLiteHelper().getPath(), SQFLiteHelper::kSchemaVersion);
    SQFLiteHelper::setSchemaForTesting(counting.schema({SQFLiteHelper::kSchemaVersion}));
    db();
    EXPECT_EQ(*counting.creates, 0);
    EXPECT_TRUE(counting.stepsRun->isEmpty());
    EXPECT_EQ(count("PRAGMA foreign_keys"), 1);
}

// The start-up shows that the database is being brought up to date only while it is: an older
// file's ladder or an index an update added, not a new file's creation nor an everyday open.
TEST_F(SqfliteOpenTest, TheOpenTellsOnlyWhenItBringsAnExistingFileUpToDate) {
    SqfliteSchema schema = counting.schema({SQFLiteHelper::kSchemaVersion});
    // A table an index of the hot paths is over.
    schema.tableCreators.push_back([](Batch& b) {
        b.execute("CREATE TABLE prod_foto (id_prod_foto TEXT PRIMARY KEY NOT NULL, id_produto TEXT)");
    });
    SQFLiteHelper::setSchemaForTesting(schema);
    const QString path = SQFLiteHelper().getPath();
    const auto arquivoAtual = [] {
        SQFLiteHelper().getDb();
        SQFLiteHelper::closeDb();
    };
    const auto comPlano = [path](const char* sql) {
        auto plain = SqliteDatabase::open(path);
        plain->execute(sql);
        plain->close();
    };
    struct Case {
        const char* name;
        std::function<void()> prepare;
        bool told;
    };
    const Case cases[] = {
        {"a new file", [] {}, false},
        {"a file at the current version with every index", arquivoAtual, false},
        {"an older file", [&] {
             arquivoAtual();
             comPlano("PRAGMA user_version = 100");
         }, true},
        {"a file without an index an update added", [&] {
             arquivoAtual();
             comPlano("DROP INDEX idx_prod_foto_id_produto");
         }, true},
    };
    for (const Case& c : cases) {
        SQFLiteHelper::closeDb();
        for (const char* sufixo : {"", "-wal", "-shm"}) QFile::remove(path + QLatin1String(sufixo));
        c.prepare();
        int told = 0;
        SQFLiteHelper().getDb([&told] { ++told; });
        EXPECT_EQ(told > 0, c.told) << c.name;
        EXPECT_EQ(count("SELECT COUNT(*) FROM sqlite_master WHERE name = 'idx_prod_foto_id_produto'"), 1) << c.name;
    }
}

TEST_F(SqfliteOpenTest, FailingUpgradeLeavesSchemaAndVersionAndTheNextOpenRetries) {
    const QString path = SQFLiteHelper().getPath();
    writeOldFile(path, 100);
    SqfliteSchema failing = counting.schema({110});
    failing.migrationSteps.push_back(
        {130, [](MigrationContext& c) { c.batch().execute("ALTER TABLE ausente ADD COLUMN x"); }});
    SQFLiteHelper::setSchemaForTesting(failing);
    EXPECT_THROW(db(), DatabaseException);

    {
        auto plain = SqliteDatabase::open(path);
        EXPECT_EQ(plain->getVersion(), 100);
        EXPECT_FALSE(columnsOf(*plain, "nota").contains("c110"));
    }
    SQFLiteHelper::setSchemaForTesting(counting.schema({110}));
    EXPECT_EQ(db()->getVersion(), SQFLiteHelper::kSchemaVersion);
    EXPECT_TRUE(columnsOf(*db(), "nota").contains("c110"));
}

TEST_F(SqfliteOpenTest, FailingCreateLeavesAnEmptyFile) {
    SqfliteSchema failing = counting.schema();
    failing.tableCreators.push_back([](Batch& b) { b.execute("CREATE TABLE nota (x)"); });
    SQFLiteHelper::setSchemaForTesting(failing);
    EXPECT_THROW(db(), DatabaseException);

    auto plain = SqliteDatabase::open(SQFLiteHelper().getPath());
    EXPECT_EQ(plain->getVersion(), 0);
    EXPECT_TRUE(plain->rawQuery("SELECT name FROM sqlite_master").isEmpty());
}

TEST_F(SqfliteOpenTest, CloseThenGetDbOpensAgainWithoutCreating) {
    SQFLiteHelper::setSchemaForTesting(counting.schema());
    auto first = db();
    first->execute("INSERT INTO nota (id_nota) VALUES ('a')");
    SQFLiteHelper::closeDb();
    EXPECT_FALSE(first->isOpen());
    EXPECT_THROW(first->rawQuery("SELECT 1"), DatabaseException);

    auto second = db();
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(*counting.creates, 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM nota"), 1);
    EXPECT_EQ(count("PRAGMA foreign_keys"), 1);
}

TEST_F(SqfliteOpenTest, ConcurrentFirstRequestsOpenOnce) {
    SqfliteSchema slow = counting.schema();
    slow.tableCreators.push_back(
        [](Batch&) { std::this_thread::sleep_for(std::chrono::milliseconds(50)); });
    SQFLiteHelper::setSchemaForTesting(slow);

    std::vector<std::future<std::shared_ptr<SqliteDatabase>>> requests;
    for (int i = 0; i < 4; ++i)
        requests.push_back(std::async(std::launch::async, [] { return SQFLiteHelper().getDb(); }));
    std::vector<SqliteDatabase*> got;
    for (auto& r : requests) got.push_back(r.get().get());
    EXPECT_EQ(*counting.creates, 1);
    for (SqliteDatabase* g : got) EXPECT_EQ(g, got.front());
}

TEST_F(SqfliteOpenTest, LockedFlagRefusesEveryAccessWithItsMessage) {
    db();  // also when the connection is already open
    for (bool opened : {true, false}) {
        if (!opened) SQFLiteHelper::closeDb();
        SQFLiteHelper::setBancoBloqueado(true);
        try {
            db();
            ADD_FAILURE() << "getDb must fail while locked";
        } catch (const AppException& e) {
            EXPECT_EQ(e.text(), "Estamos realizando uma operação no sistema. Aguarde um momento "
                                "e tente novamente.");
        }
        SQFLiteHelper::setBancoBloqueado(false);
        EXPECT_NO_THROW(db());
    }
}

TEST_F(SqfliteOpenTest, DamagedFileSurfacesAsCorruptedDatabase) {
    QFile file(SQFLiteHelper().getPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(8192, 'x'));
    file.close();
    try {
        db();
        ADD_FAILURE() << "a damaged file must not open";
    } catch (const ErroDbCorrompidoException& e) {
        ASSERT_TRUE(e.erroBanco().has_value());
        EXPECT_TRUE(e.erroBanco()->isCorrupt());
    }
}

TEST_F(SqfliteOpenTest, ExecuteScriptsGoesOnPastAFailingStatementAndLogsIt) {
    SQFLiteHelper helper;
    helper.executeScripts({});
    EXPECT_FALSE(QFileInfo::exists(folder().file("databases/oskel_db.db")))
        << "an empty list must not open the database";

    SQFLiteHelper::setSchemaForTesting(counting.schema());
    helper.executeScripts({"INSERT INTO nota (id_nota) VALUES ('1')", "  ",
                           "INSERT INTO tabela_ausente VALUES (1)",
                           "INSERT INTO nota (id_nota) VALUES ('2')"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM nota"), 2);
    EXPECT_TRUE(logText().contains("INSERT INTO tabela_ausente VALUES (1)"));
}

TEST_F(SqfliteOpenTest, TransactionKeepsOtherThreadsOutUntilItEnds) {
    SQFLiteHelper::setSchemaForTesting(counting.schema());
    auto connection = db();
    std::promise<void> inside;
    std::atomic<bool> otherDone{false};
    std::future<void> other;

    EXPECT_THROW(connection->transaction([&](Transaction& txn) {
        txn.execute("INSERT INTO nota (id_nota) VALUES ('desfeita')");
        other = std::async(std::launch::async, [&] {
            SQFLiteHelper().getDb()->execute("INSERT INTO nota (id_nota) VALUES ('outra')");
            otherDone = true;
        });
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_FALSE(otherDone) << "another thread's write must wait for the transaction";
        throw AppException("desfaz");
    }),
                 AppException);
    other.get();
    const QList<SqlRow> rows = connection->rawQuery("SELECT id_nota FROM nota");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().value("id_nota").toString(), "outra")
        << "the other thread's write is not part of the rolled-back transaction";
}

TEST_F(SqfliteOpenTest, ValuesRoundTripAsBoundArguments) {
    SQFLiteHelper::setSchemaForTesting(counting.schema());
    auto connection = db();
    connection->execute("CREATE TABLE valores (t TEXT, i INTEGER, r REAL, b BLOB, n TEXT)");
    const QString hostile = QStringLiteral("'); DROP TABLE nota; --");
    connection->insert("valores", {{"t", hostile},
                                   {"i", qint64(1) << 40},
                                   {"r", 0.1},
                                   {"b", QByteArray("\0\1", 2)},
                                   {"n", QString()}});
    QueryOptions byText;
    byText.where = "t = ?";
    byText.whereArgs = {hostile};
    SqlRow row;
    connection->queryEach("valores", byText, [&row](const SqlRowCursor& cursor) { row = cursor.row(); });
    EXPECT_EQ(row.value("t").toString(), hostile);
    EXPECT_EQ(row.value("i").toLongLong(), qint64(1) << 40);
    EXPECT_EQ(row.value("r").toDouble(), 0.1);
    EXPECT_EQ(row.value("b").toByteArray(), QByteArray("\0\1", 2));
    EXPECT_FALSE(row.value("n").isValid()) << "a null text is stored as NULL";
    EXPECT_EQ(count("SELECT COUNT(*) FROM nota"), 0);
}

// A kept statement run again takes only the arguments of this run: parameters past them read as
// null, never as what an earlier run bound, whatever the kind of value left there.
TEST_F(SqfliteOpenTest, AKeptStatementRunWithFewerArgumentsReadsTheRestAsNull) {
    SQFLiteHelper::setSchemaForTesting(counting.schema());
    auto connection = db();
    const QString sql = QStringLiteral("SELECT ?1 AS a, ?2 AS b, ?3 AS c");
    const auto run = [&](const QVariantList& arguments) {
        const SqlRow row = connection->rawQuery(sql, arguments).first();
        QStringList values;
        for (const char* column : {"a", "b", "c"})
            values << (row.value(column).isValid() ? row.value(column).toString() : QStringLiteral("null"));
        return values.join('|').toStdString();
    };
    const struct {
        QVariantList arguments;
        std::string read;
    } runs[] = {
        {{"texto", 7, 1.5}, "texto|7|1.5"},
        {{"outro"}, "outro|null|null"},
        {{QByteArray("b"), "x", 9}, "b|x|9"},
        {{}, "null|null|null"},
        {{"y", QVariant(), "z"}, "y|null|z"},
    };
    for (const auto& r : runs) EXPECT_EQ(run(r.arguments), r.read) << r.arguments.size() << " arguments";
}

// A kept statement's rows carry the names of its columns as the schema now has them, from the
// first read after the change: a column added is named, a column renamed goes by its new name.
TEST_F(SqfliteOpenTest, AKeptReadNamesTheColumnsTheSchemaNowHas) {
    SQFLiteHelper::setSchemaForTesting(counting.schema());
    auto connection = db();
    connection->execute("CREATE TABLE coluna (a TEXT)");
    connection->execute("INSERT INTO coluna (a) VALUES ('x')");
    const QString sql = QStringLiteral("SELECT * FROM coluna");
    EXPECT_EQ(connection->rawQuery(sql).first().keys(), QStringList{"a"});
    EXPECT_EQ(connection->rawQuery(sql).first().keys(), QStringList{"a"});
    connection->execute("ALTER TABLE coluna ADD COLUMN b TEXT DEFAULT 'y'");
    SqlRow row = connection->rawQuery(sql).first();
    EXPECT_EQ(row.keys(), (QStringList{"a", "b"}));
    EXPECT_EQ(row.value("b").toString(), QStringLiteral("y"));
    connection->execute("ALTER TABLE coluna RENAME COLUMN a TO c");
    row = connection->rawQuery(sql).first();
    EXPECT_EQ(row.keys(), (QStringList{"b", "c"}));
    EXPECT_EQ(row.value("c").toString(), QStringLiteral("x"));
}

// Writes of one table with other columns, in any order, each get a statement of their own
// columns; the text kept for the last set is never used for another.
TEST_F(SqfliteOpenTest, InsertsAndUpdatesOfOneTableWithOtherColumnsWriteTheirOwnColumns) {
    SQFLiteHelper::setSchemaForTesting(counting.schema());
    auto connection = db();
    connection->execute("CREATE TABLE linha (id TEXT PRIMARY KEY, a TEXT, b TEXT, c TEXT)");
    connection->insert("linha", {{"id", "1"}, {"a", "a1"}, {"b", "b1"}});
    connection->insert("linha", {{"id", "2"}, {"a", "a2"}, {"c", "c2"}});
    connection->insert("linha", {{"id", "3"}, {"a", "a3"}, {"b", "b3"}});
    connection->insert("linha", {{"id", "4"}, {"a", "a4"}, {"b", "b4"}, {"c", "c4"}});
    // The same columns in the order a row names them, between two maps of them.
    ColumnRow emOrdem;
    emOrdem.insert("c", "c5");
    emOrdem.insert("id", "5");
    emOrdem.insert("a", "a5");
    connection->insert("linha", {{"id", "6"}, {"a", "a6"}, {"c", "c6"}});
    connection->insert("linha", emOrdem);
    connection->insert("linha", {{"id", "7"}, {"a", "a7"}, {"c", "c7"}});
    connection->update("linha", {{"b", "B1"}}, "id = ?", {"1"});
    connection->update("linha", {{"c", "C2"}}, "id = ?", {"2"});
    connection->update("linha", {{"c", "C3"}}, "a = ?", {"a3"});
    connection->update("linha", {{"b", "B4"}}, "id = ?", {"4"});
    QStringList linhas;
    for (const SqlRow& row : connection->rawQuery("SELECT id, a, b, c FROM linha ORDER BY id"))
        linhas << QStringList{row.value("id").toString(), row.value("a").toString(), row.value("b").toString(),
                              row.value("c").toString()}
                      .join('|');
    EXPECT_EQ(linhas, (QStringList{"1|a1|B1|", "2|a2||C2", "3|a3|b3|C3", "4|a4|B4|c4", "5|a5||c5", "6|a6||c6", "7|a7||c7"}));
}

// A kept statement is found again by its text alone: a copy of the text elsewhere in memory
// finds it, and a text at the same address as a kept one but shorter, or made after the cache
// started over where a freed text was, gets a statement of its own; a text over borrowed memory
// is found by its characters after that memory changed.
TEST_F(SqfliteOpenTest, AKeptStatementIsFoundByItsTextWhereverTheTextIs) {
    SQFLiteHelper::setSchemaForTesting(counting.schema());
    auto connection = db();
    const auto value = [&](const QString& sql) { return connection->rawQuery(sql).first().value("v").toString(); };
    const auto kept = [&](const QString& sql) {
        auto guard = connection->lock();
        int found = 0;
        for (sqlite3_stmt* s = sqlite3_next_stmt(connection->handle(), nullptr); s; s = sqlite3_next_stmt(connection->handle(), s))
            if (QString::fromUtf8(sqlite3_sql(s)) == sql) ++found;
        return found;
    };

    const QString longer = QStringLiteral("SELECT '%1' AS v, 2 AS w").arg(QStringLiteral("a"));
    EXPECT_EQ(value(longer), QStringLiteral("a"));
    const QString copy(longer.constData(), longer.size());
    EXPECT_EQ(value(copy), QStringLiteral("a"));
    EXPECT_EQ(kept(longer), 1) << "the copy ran the kept statement";
    const QString prefix = QString::fromRawData(longer.constData(), longer.indexOf(QLatin1Char(',')));
    EXPECT_EQ(connection->rawQuery(prefix).first().keys(), QStringList{"v"});

    // A text over memory it does not own is kept by its characters, not by that memory: once
    // the memory holds another text, the first is still found.
    char16_t borrowed[] = u"SELECT 'x' AS v";
    const QString overBorrowed = QString::fromRawData(reinterpret_cast<const QChar*>(borrowed), std::size(borrowed) - 1);
    EXPECT_EQ(value(overBorrowed), QStringLiteral("x"));
    borrowed[8] = u'y';
    EXPECT_EQ(value(overBorrowed), QStringLiteral("y"));
    EXPECT_EQ(value(QStringLiteral("SELECT 'x' AS v")), QStringLiteral("x"));
    EXPECT_EQ(kept(QStringLiteral("SELECT 'x' AS v")), 1) << "the text kept over the borrowed memory was lost";

    // Texts of one length, each freed when the cache starts over, so later ones may be given
    // the memory of earlier ones.
    for (int i = 100; i < 600; ++i) {
        const QString sql = QStringLiteral("SELECT '%1' AS v").arg(i);
        ASSERT_EQ(value(sql), QString::number(i));
    }
}

}  // namespace
