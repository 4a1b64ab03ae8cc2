#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <functional>
#include <future>
#include <limits>
#include <sqlite3.h>
#include <thread>

#include "app/shared/sqflite/commit_sem_esperar_disco.h"
#include "app/shared/sqflite/database_exception.h"
#include "app/shared/sqflite/sqflite_ponto_de_restauracao.h"
#include "app/shared/sqflite/sqlite_file_copy.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"
#include "app/shared/utils/testdata/log_text.h"

namespace {

SqfliteSchema journalSchema() {
    SqfliteSchema s;
    s.tableCreators.push_back(
        [](Batch& b) { b.execute("CREATE TABLE nota (id_nota TEXT PRIMARY KEY NOT NULL, texto TEXT)"); });
    return s;
}

qint64 notasIn(const QString& path) {
    auto copy = SqliteDatabase::open(path);
    const qint64 n = copy->rawQuery("SELECT COUNT(*) FROM nota").first().first().toLongLong();
    copy->close();
    return n;
}

class JournalTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override { return journalSchema(); }

    QString livePath() const { return SQFLiteHelper().getPath(); }

    void writeNotas(int n) {
        auto connection = db();
        for (int i = 0; i < n; ++i)
            connection->transaction([&](Transaction& t) {
                t.execute("INSERT INTO nota (id_nota, texto) VALUES (?, ?)",
                          {QString::number(i), QString(200, QLatin1Char('x'))});
            });
    }

    // The rows that the main file holds without its write-ahead log, as a byte copy of it
    // alone would have them.
    qint64 notasInMainFileAlone() {
        const QString alone = folder().file("main_file_alone.db");
        QFile::remove(alone);
        EXPECT_TRUE(QFile::copy(livePath(), alone));
        return notasIn(alone);
    }
};

TEST_F(JournalTest, EveryOpenUsesTheWriteAheadLogWithFullSync) {
    const std::function<void()> opens[] = {
        [] {},                                     // a new file
        [] { SQFLiteHelper::closeDb(); },          // the same file opened again
        [this] {                                   // a file an older version left in rollback mode
            SQFLiteHelper::closeDb();
            QFile::remove(livePath());
            auto old = SqliteDatabase::open(livePath());
            old->execute("PRAGMA journal_mode = DELETE");
            old->execute("CREATE TABLE nota (id_nota TEXT PRIMARY KEY NOT NULL, texto TEXT)");
            old->setVersion(100);
            old->close();
        },
    };
    for (const auto& prepare : opens) {
        prepare();
        auto connection = db();
        EXPECT_EQ(connection->rawQuery("PRAGMA journal_mode").first().first().toString(), "wal");
        EXPECT_EQ(count("PRAGMA synchronous"), 2) << "FULL";
        EXPECT_EQ(count("PRAGMA foreign_keys"), 1);
        EXPECT_EQ(connection->getVersion(), SQFLiteHelper::kSchemaVersion);
    }
    // A plain connection on the live file also syncs every commit.
    auto simple = SQFLiteHelper().getDbSimple();
    EXPECT_EQ(simple->rawQuery("PRAGMA synchronous").first().first().toInt(), 2);
    simple->close();
}

// A batch committed without waiting for the disk is whole or absent like any other, and every
// later commit of the connection, also after a batch that failed, waits for the disk again.
TEST_F(JournalTest, ABatchCommittedWithoutWaitingForTheDiskLeavesTheConnectionAtFullSync) {
    auto connection = db();
    const auto notas = [&](std::initializer_list<const char*> ids) {
        Batch batch;
        for (const char* id : ids)
            batch.execute("INSERT INTO nota (id_nota, texto) VALUES (?, 'x')", {QString::fromLatin1(id)});
        return batch;
    };
    commitSemEsperarODisco(*connection, notas({"1", "2"}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM nota"), 2);
    EXPECT_EQ(count("PRAGMA synchronous"), 2) << "FULL";

    // The second "1" fails: nothing of the batch stays.
    EXPECT_THROW(commitSemEsperarODisco(*connection, notas({"3", "1"})), DatabaseException);
    EXPECT_EQ(count("SELECT COUNT(*) FROM nota"), 2);
    EXPECT_EQ(count("PRAGMA synchronous"), 2) << "FULL after a failed batch";

    // Inside an open transaction the batch is that transaction's and goes with its rollback.
    EXPECT_THROW(connection->transaction([&](Transaction&) {
        commitSemEsperarODisco(*connection, notas({"4"}));
        throw std::runtime_error("desfeita");
    }),
                 std::runtime_error);
    EXPECT_EQ(count("SELECT COUNT(*) FROM nota"), 2);
    EXPECT_EQ(count("PRAGMA synchronous"), 2) << "FULL";
    EXPECT_EQ(connection->rawQuery("PRAGMA integrity_check").first().first().toString(), "ok");
}

// A transaction whose ROLLBACK fails is still ended: its rows never reach the file, the
// connection's later writes commit on their own instead of joining a transaction that never
// ends, and they wait for the disk. Here SQLite refuses the ROLLBACK statement itself, once or
// every time; the failure goes to the log.
TEST_F(JournalTest, ATransactionWhoseRollbackFailsEndsAndLeavesTheConnectionSound) {
    struct Caso {
        const char* nome;
        bool semEsperarODisco;
        int recusas;  // ROLLBACK statements refused
    };
    const Caso casos[] = {
        {"refused once", false, 1},
        {"refused always", false, std::numeric_limits<int>::max()},
        {"refused once, committing without waiting for the disk", true, 1},
        {"refused always, committing without waiting for the disk", true, std::numeric_limits<int>::max()},
    };
    int numero = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const QString falhou = QString::number(++numero);
        const QString seguinte = QStringLiteral("depois-") + falhou;
        auto connection = db();
        int recusas = caso.recusas;
        const auto recusarRollback = [](void* restantes, int acao, const char* operacao, const char*, const char*,
                                        const char*) {
            int& n = *static_cast<int*>(restantes);
            if (acao != SQLITE_TRANSACTION || qstrcmp(operacao, "ROLLBACK") != 0 || n == 0) return SQLITE_OK;
            --n;
            return SQLITE_DENY;
        };
        {
            auto guard = connection->lock();
            sqlite3_set_authorizer(connection->handle(), recusarRollback, &recusas);
        }
        // The second row repeats the first's key, so the transaction fails after writing one.
        Batch falha;
        falha.execute("INSERT INTO nota (id_nota, texto) VALUES (?, 'x')", {falhou});
        falha.execute("INSERT INTO nota (id_nota, texto) VALUES (?, 'x')", {falhou});
        if (caso.semEsperarODisco) {
            EXPECT_THROW(commitSemEsperarODisco(*connection, falha), DatabaseException);
        } else {
            EXPECT_THROW(connection->commit(falha), DatabaseException);
        }
        {
            auto guard = connection->lock();
            if (connection->handle()) sqlite3_set_authorizer(connection->handle(), nullptr, nullptr);
        }
        EXPECT_LT(recusas, caso.recusas) << "the ROLLBACK was refused";

        Batch venda;
        venda.execute("INSERT INTO nota (id_nota, texto) VALUES (?, 'x')", {seguinte});
        db()->commit(venda);
        EXPECT_EQ(count("PRAGMA synchronous"), 2) << "FULL";
        auto outra = SqliteDatabase::open(livePath());
        EXPECT_EQ(outra->rawQuery("SELECT COUNT(*) FROM nota WHERE id_nota = ?", {falhou}).first().first().toInt(), 0);
        EXPECT_EQ(outra->rawQuery("SELECT COUNT(*) FROM nota WHERE id_nota = ?", {seguinte}).first().first().toInt(), 1)
            << "the later write is committed";
        outra->close();
        EXPECT_TRUE(logText().contains("ROLLBACK")) << logText().toStdString();
    }
}

// When the connection cannot be set back to waiting for the disk after a batch that did not,
// it is not used at the lower level again: the next write waits for the disk.
TEST_F(JournalTest, AConnectionThatCannotWaitForTheDiskAgainIsNotUsedAgain) {
    auto connection = db();
    const auto recusarVolta = [](void*, int acao, const char* pragma, const char* valor, const char*, const char*) {
        return acao == SQLITE_PRAGMA && qstricmp(pragma, "synchronous") == 0 && qstrcmp(valor, "2") == 0 ? SQLITE_DENY
                                                                                                            : SQLITE_OK;
    };
    {
        auto guard = connection->lock();
        sqlite3_set_authorizer(connection->handle(), recusarVolta, nullptr);
    }
    Batch pagina;
    pagina.execute("INSERT INTO nota (id_nota, texto) VALUES ('1', 'x')");
    commitSemEsperarODisco(*connection, pagina);
    {
        auto guard = connection->lock();
        if (connection->handle()) sqlite3_set_authorizer(connection->handle(), nullptr, nullptr);
    }
    EXPECT_EQ(count("PRAGMA synchronous"), 2) << "FULL";
    Batch venda;
    venda.execute("INSERT INTO nota (id_nota, texto) VALUES ('2', 'x')");
    db()->commit(venda);
    EXPECT_EQ(notasIn(livePath()), 2);
    EXPECT_TRUE(logText().contains("sincronização")) << logText().toStdString();
}

// Copies of the live database taken while committed pages are still only in the log.
TEST_F(JournalTest, CopiesTakenWhileTheLogHoldsCommitsContainThem) {
    const QString target = folder().file("copia.db");
    const std::pair<const char*, std::function<void()>> copies[] = {
        {"online backup of the open connection", [&] { SqliteFileCopy::copyFrom(*db(), target); }},
        {"online backup of the file while it is open", [&] { SqliteFileCopy::copy(livePath(), target); }},
        {"VACUUM INTO", [&] { db()->execute("VACUUM INTO ?", {target}); }},
        {"restore point",
         [&] {
             SQFlitePontoDeRestauracao::setEsperaMsForTesting(0, 0);
             SQFlitePontoDeRestauracao::criar();
             ASSERT_TRUE(QFile::copy(SQFlitePontoDeRestauracao::arquivoPonto(), target));
         }},
    };
    SQFlitePontoDeRestauracao::carregar(false);
    for (const auto& [name, copy] : copies) {
        SCOPED_TRACE(name);
        SQFLiteHelper::closeDb();
        QFile::remove(livePath());
        QFile::remove(target);
        QFile::remove(SQFlitePontoDeRestauracao::arquivoPonto());
        db();
        SQFLiteHelper::closeDb();  // the table reaches the main file
        writeNotas(20);
        ASSERT_GT(QFileInfo(livePath() + "-wal").size(), 0);
        ASSERT_EQ(notasInMainFileAlone(), 0) << "the commits must still be only in the log";
        copy();
        QFile copied(target);
        ASSERT_TRUE(copied.open(QIODevice::ReadOnly));
        EXPECT_EQ(copied.read(20).mid(18), QByteArray("\1\1"))
            << "a copy stands alone in rollback-journal mode, with no log of its own to lose";
        copied.close();
        EXPECT_EQ(notasIn(target), 20);
        EXPECT_EQ(count("SELECT COUNT(*) FROM nota"), 20) << "the live database is unchanged";
    }
}

TEST_F(JournalTest, ClosingPutsEveryCommitIntoTheMainFileEvenWithAnotherConnectionOpen) {
    for (bool otherConnection : {false, true}) {
        SCOPED_TRACE(otherConnection ? "another connection open" : "no other connection");
        SQFLiteHelper::closeDb();
        QFile::remove(livePath());
        db();
        std::shared_ptr<SqliteDatabase> other;
        if (otherConnection) other = SQFLiteHelper().getDbSimple();
        writeNotas(10);
        SQFLiteHelper::closeDb();
        // What renames, copies or hands out the file after a close has every commit.
        EXPECT_EQ(notasInMainFileAlone(), 10);
        EXPECT_EQ(QFileInfo(livePath() + "-wal").size(), 0);
        if (other) other->close();
    }
}

TEST_F(JournalTest, LockTakenDuringAnOpenLeavesNoConnectionOnTheFile) {
    SqfliteSchema slow = journalSchema();
    std::promise<void> opening;
    slow.tableCreators.push_back([&opening](Batch&) {
        opening.set_value();
        // Widens the moment in which the lock arrives while the file is being opened.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
    SQFLiteHelper::setSchemaForTesting(slow);
    auto request = std::async(std::launch::async, [] { return SQFLiteHelper().getDb(); });
    opening.get_future().wait();
    SQFLiteHelper::bloquearBanco();
    const std::shared_ptr<SqliteDatabase> opened = request.get();
    EXPECT_FALSE(opened->isOpen()) << "the lock must close a connection opened meanwhile";
    EXPECT_THROW(db(), AppException);
    SQFLiteHelper::desbloquearBanco();
    EXPECT_NE(db().get(), opened.get());
}

TEST_F(JournalTest, ReadConnectionSeesCommitsWithoutHoldingUpTheWriterAndNeverWrites) {
    writeNotas(3);
    auto leitura = SQFLiteHelper().getDbLeitura();
    EXPECT_EQ(SQFLiteHelper().getDbLeitura().get(), leitura.get()) << "one reader for the process";
    for (const int asked : {0, -1}) {
        const auto readers = SQFLiteHelper().getDbsLeitura(asked);
        ASSERT_EQ(readers.size(), 1u) << asked;
        EXPECT_EQ(readers.front().get(), leitura.get()) << asked;
    }
    EXPECT_NE(leitura.get(), db().get());
    EXPECT_EQ(leitura->rawQuery("SELECT COUNT(*) FROM nota").first().first().toInt(), 3);
    EXPECT_THROW(leitura->execute("INSERT INTO nota (id_nota) VALUES ('x')"), DatabaseException);

    // A long read keeps its snapshot on another thread while the counter commits.
    std::promise<void> reading;
    std::promise<void> committed;
    auto report = std::async(std::launch::async, [&] {
        auto guard = leitura->lock();
        leitura->execute("BEGIN");
        const int before = leitura->rawQuery("SELECT COUNT(*) FROM nota").first().first().toInt();
        reading.set_value();
        committed.get_future().wait();
        const int during = leitura->rawQuery("SELECT COUNT(*) FROM nota").first().first().toInt();
        leitura->execute("COMMIT");
        return std::pair(before, during);
    });
    reading.get_future().wait();
    db()->execute("INSERT INTO nota (id_nota) VALUES ('durante')");
    committed.set_value();
    EXPECT_EQ(report.get(), std::pair(3, 3));
    EXPECT_EQ(leitura->rawQuery("SELECT COUNT(*) FROM nota").first().first().toInt(), 4);

    for (bool lock : {false, true}) {
        SCOPED_TRACE(lock ? "locked" : "closed");
        if (lock)
            SQFLiteHelper::bloquearBanco();
        else
            SQFLiteHelper::closeDb();
        EXPECT_FALSE(leitura->isOpen());
        if (lock) {
            EXPECT_THROW(SQFLiteHelper().getDbLeitura(), AppException);
            SQFLiteHelper::desbloquearBanco();
        }
        leitura = SQFLiteHelper().getDbLeitura();
        EXPECT_EQ(leitura->rawQuery("SELECT COUNT(*) FROM nota").first().first().toInt(), 4);
    }
}

// A report's read on a connection of its own runs the same statements as on the counter's.
TEST_F(JournalTest, ReadConnectionsRunTheApplicationsOwnSqlFunctions) {
    db()->execute("INSERT INTO nota (id_nota, texto) VALUES ('1', '(11) 98765-4321'), ('2', '(21) 3333-4444')");
    const QString consulta = "SELECT id_nota FROM nota WHERE fone_contem(texto, ?) = 1";
    EXPECT_EQ(db()->rawQuery(consulta, {"1198765"}).size(), 1);
    const auto leitores = SQFLiteHelper().getDbsLeitura(2);
    ASSERT_EQ(leitores.size(), 2u);
    for (const auto& leitor : leitores) {
        const QList<SqlRow> achadas = leitor->rawQuery(consulta, {"1198765"});
        ASSERT_EQ(achadas.size(), 1);
        EXPECT_EQ(achadas.first().first().toString(), "1");
    }
}

// A statement inside a transaction, alone or under a savepoint, keeps what it would undo in
// memory up to a size and then moves it to a temporary file: a statement that changes a few
// megabytes of stored rows (a year's documents, an update of a long table) commits.
TEST_F(JournalTest, AStatementChangingMegabytesOfStoredRowsInsideATransactionCommits) {
    constexpr int kNotas = 1000;
    db()->transaction([&](Transaction& t) {
        for (int i = 0; i < kNotas; ++i)
            t.execute("INSERT INTO nota (id_nota, texto) VALUES (?, ?)", {QString::number(i), QString(3000, u'x')});
    });
    for (const char* antes : {"", "SAVEPOINT entrada"}) {
        SCOPED_TRACE(antes);
        EXPECT_NO_THROW(db()->transaction([&](Transaction& t) {
            if (*antes) t.execute(antes);
            // Changing the key is what makes a lone statement keep its own undo: it may stop
            // halfway on a repeated key, and then only its own changes are undone.
            t.execute("UPDATE nota SET id_nota = 'n' || id_nota, texto = texto || 'y'");
            if (*antes) t.execute("RELEASE entrada");
        }));
    }
    EXPECT_EQ(db()->rawQuery("SELECT COUNT(*) FROM nota WHERE texto LIKE '%yy'").first().first().toInt(), kNotas);
}

}  // namespace
