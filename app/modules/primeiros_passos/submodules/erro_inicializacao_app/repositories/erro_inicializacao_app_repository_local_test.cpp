/*
 * Exercises the recovery and the small reads of the repository on real SQLite files in temporary
 * folders. makeDatabase builds a file of known layout and spoils one page; errorOf, integrity and
 * bytesOf then turn the outcome into values that can be compared. The recovery tests cover a
 * successful swap, failures at successive steps and a rebuilt file rejected for missing content,
 * checking in the failing cases that the original stays unchanged. The remaining tests cover the
 * derived names, the defaults on an unreadable file and the stored resend counter.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/app_schema.h"
#include "app/modules/primeiros_passos/submodules/erro_inicializacao_app/repositories/erro_inicializacao_app_repository_local.h"
#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/sqflite/sqlite_database.h"
#include "app/shared/utils/testdata/log_text.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/temp_folder.h"

namespace {

// A database whose first table spans many pages, with the schema version the application
// writes; `damage` overwrites one page of that table in the middle of the file. `complete`
// gives it the application's whole schema after that table (settings, centralised base,
// cities), so the rebuilt file can be started on; without it the file holds only the table and
// a settings table of its own.
// The recovery rebuilds into the application's schema, which start-up registers.
void makeDatabase(const QString& path, bool damage, bool complete = false) {
    AppSchema::registrar();
    {
        auto db = SqliteDatabase::open(path);
        // Takes effect only while the database is still empty, so it has to come before the first
        // CREATE TABLE. The offset of the damage below counts on this size.
        db->execute("PRAGMA page_size = 1024;");
        db->execute("CREATE TABLE produto_antigo (id INTEGER PRIMARY KEY, nome TEXT);");
        // One transaction for all the rows; otherwise each INSERT would be committed to disk by
        // itself.
        db->execute("BEGIN;");
        // A row takes a little over 60 bytes, so about 16 fit on a page and the table covers some
        // 25 pages.
        for (int i = 0; i < 400; ++i) {
            db->execute("INSERT INTO produto_antigo (nome) VALUES (?);",
                        {QStringLiteral("Produto %1 com um nome bem comprido para ocupar espaço").arg(i)});
        }
        db->execute("COMMIT;");
        if (complete) {
            SQFLiteHelper::criarSchemaNovo(*db);
            // Marks the settings row with a value the recovery test can look for afterwards.
            db->execute("UPDATE app_config SET email_verificado = 1;");
        } else {
            // Has no data_hora_deletado column on purpose: the check for a usable settings row
            // cannot be answered and counts as zero, while the plain count still finds one row.
            db->execute("CREATE TABLE app_config (id TEXT, email_verificado INTEGER);");
            db->execute("INSERT INTO app_config VALUES ('1', 1);");
        }
        // Stored in the file header, from where the recovery has to carry it over to the new file.
        db->setVersion(SQFLiteHelper::kSchemaVersion);
        db->close();
    }
    if (!damage) return;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Byte 6144 is the start of the seventh page. Page one, with the header and the root of the
    // schema, stays intact, so the file still opens as SQLite.
    file.seek(1024 * 6);
    file.write(QByteArray(1024, '\xAB'));
}

// A file that cannot be opened gives an empty array, so a vanished database does not compare equal
// to its earlier content.
QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An empty text means success. Only AppException is caught, so any other exception reaching this
// point fails the test.
QString errorOf(ErroInicializacaoAppRepositoryLocal& repository) {
    try {
        repository.restaurarBancoDeDadosCorrompido();
    } catch (const AppException& e) {
        return e.text();
    }
    return QString();
}

// Damage may show as a result row or as an exception from opening or querying; either way the text
// returned is not "ok".
QString integrity(const QString& path) {
    try {
        auto db = SqliteDatabase::open(path);
        const auto rows = db->rawQuery("PRAGMA integrity_check;");
        db->close();
        return rows.first().first().toString();
    } catch (const AppException& e) {
        return e.text();
    }
}

TEST(CorruptedDatabaseRecoveryTest, RebuildsADamagedFileAndKeepsItAsideUnderADatedName) {
    TempFolder folder;
    const QString path = folder.file("oskel_db.db");
    makeDatabase(path, true, true);
    // Makes sure the damage really took; without it the test could pass on a healthy file.
    ASSERT_NE(integrity(path), QStringLiteral("ok"));

    // Uses the default program, so this test needs a real SQLite shell at kSqlite3.
    ErroInicializacaoAppRepositoryLocal repository(path);
    ASSERT_EQ(errorOf(repository).toStdString(), "");

    EXPECT_EQ(integrity(path), QStringLiteral("ok"));
    auto db = SqliteDatabase::open(path);
    EXPECT_EQ(db->getVersion(), SQFLiteHelper::kSchemaVersion);
    EXPECT_EQ(db->rawQuery("SELECT email_verificado FROM app_config;").first().first().toInt(), 1);
    EXPECT_GT(db->rawQuery("SELECT COUNT(*) FROM cidade;").first().first().toInt(), 5000);
    EXPECT_EQ(db->rawQuery("SELECT COUNT(*) FROM base_centralizada;").first().first().toInt(), 1);
    EXPECT_GT(db->rawQuery("SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger';").first().first().toInt(), 10);
    // Losing one page costs about 16 of the 400 rows. The lower bound leaves ample room, and the
    // upper one shows that the page was really lost and not read after all.
    const int produtos = db->rawQuery("SELECT COUNT(*) AS n FROM produto_antigo;").first().value("n").toInt();
    EXPECT_GT(produtos, 300);  // only the rows of the damaged page are lost
    EXPECT_LT(produtos, 400);
    db->close();

    // Exactly two files may remain: the new database and the old one under its dated name. This
    // also proves that the SQL text and the "_reconstruido" file are gone. The connection is
    // closed first so that it leaves no side files of its own.
    const QStringList left = QDir(folder.path()).entryList(QDir::Files);
    ASSERT_EQ(left.size(), 2) << left.join(", ").toStdString();
    EXPECT_TRUE(left.contains("oskel_db.db"));
    // With two entries, the dated file is the one that is not the database.
    const QString dated = left.at(left.indexOf("oskel_db.db") == 0 ? 1 : 0);
    EXPECT_TRUE(dated.startsWith("oskel_db_corrompido_deletado_")) << dated.toStdString();
    EXPECT_FALSE(dated.contains(':'));
}

// The working folder is the test's own, so what the recovery logs can be read.
class CorruptedDatabaseRecoveryFailureTest : public WorkingFolderTest {};

TEST_F(CorruptedDatabaseRecoveryFailureTest, FailuresLeaveTheDatabaseInPlace) {
    const TempFolder& folder = this->folder();
    const QString path = folder.file("oskel_db.db");
    // Writes a small shell script that stands in for sqlite3 and returns its path. It ignores its
    // arguments, so the probe for ".recover" gets the same answer as the salvage itself.
    const auto script = [&folder](const char* name, const QByteArray& body) {
        const QString program = folder.file(QString::fromLatin1(name));
        QFile file(program);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and this lambda
        // returns a path.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body + "\n");
        file.close();
        // The repository refuses a program without the execute permission before it ever starts
        // it.
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return program;
    };
    // Exits with code 0, so the case shows that text on the error channel is enough to stop the
    // recovery.
    const QString failing = script("falha.sh", "echo 'disk I/O error' >&2");
    // Salvages text that is no SQL: the rebuild fails under SQLite.
    const QString garbled = script("ilegivel.sh", "echo 'CREATE TABLE quebrada (;'");
    struct Case {
        const char* name;
        // Whether a database exists before the attempt; the same must hold after it.
        bool database;
        QString program;
        QString expected;
    };
    // Ordered by how far the recovery gets: the file check, the program check, the salvage and
    // then the rebuild.
    const Case cases[] = {
        {"no database", false, ErroInicializacaoAppRepositoryLocal::kSqlite3,
         "Erro ao restaurar o banco de dados: Banco de dados não encontrado."},
        {"no shell program", true, folder.file("nao_existe/sqlite3"),
         "Erro ao restaurar o banco de dados: sqlite3 não encontrado.\nEste programa é necessário "
         "para restauração do banco de dados corrompido.\nCaminho: " + folder.file("nao_existe/sqlite3")},
        {"recover reports an error", true, failing,
         "Erro ao restaurar o banco de dados: Erro durante a recuperação do banco: disk I/O error"},
        {"the salvaged text does not rebuild", true, garbled,
         "Erro ao restaurar o banco de dados: não foi possível montar um novo banco com os dados recuperados. "
         "O banco de dados original foi mantido."},
    };
    for (const Case& c : cases) {
        // Each case starts from a newly made file, so one attempt cannot influence the next.
        QFile::remove(path);
        if (c.database) makeDatabase(path, true);
        QByteArray before;
        if (c.database) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            before = file.readAll();
        }
        ErroInicializacaoAppRepositoryLocal repository(path, c.program);
        EXPECT_EQ(errorOf(repository), c.expected) << c.name;
        // Also checks the first case the other way round: a recovery without a database must not
        // create one.
        QFile file(path);
        EXPECT_EQ(file.exists(), c.database) << c.name;
        if (c.database && file.open(QIODevice::ReadOnly)) {
            EXPECT_EQ(file.readAll(), before) << c.name;
        }
        // The damaged file gets this name only after the new one has passed its checks, and none
        // of these cases gets that far.
        EXPECT_FALSE(QFile::exists(folder.file("oskel_db_corrompido.db"))) << c.name;
    }
    // SQLite's own words on the failed rebuild are for the log only.
    EXPECT_TRUE(logText().contains("syntax error")) << logText().toStdString();
}

// A rebuilt file the application could not start on (no settings row, no cities) never
// replaces the damaged original: the message says what was salvaged and what is missing.
TEST(CorruptedDatabaseRecoveryTest, ARebuiltFileThatCannotStartKeepsTheOriginal) {
    TempFolder folder;
    const QString path = folder.file("oskel_db.db");
    // Built without the full schema: two essential tables do not exist and app_config lacks the
    // column the check asks for, so all three items are reported missing.
    makeDatabase(path, true);
    const QByteArray before = bytesOf(path);

    ErroInicializacaoAppRepositoryLocal repository(path);
    const QString error = errorOf(repository);
    EXPECT_TRUE(error.startsWith("Erro ao restaurar o banco de dados: O banco recuperado não pode ser usado (faltam "
                                 "as configurações do aplicativo, a configuração da sincronização e as cidades). "
                                 "Foram recuperados "))
        << error.toStdString();
    // produto_antigo comes first because the fullest table leads, with well over 300 rows against
    // the single one of app_config.
    EXPECT_TRUE(error.contains(" registros de 2 tabelas: produto_antigo (")) << error.toStdString();
    EXPECT_TRUE(error.contains("app_config (1)")) << error.toStdString();
    EXPECT_TRUE(error.endsWith("O banco de dados original foi mantido.")) << error.toStdString();

    EXPECT_EQ(bytesOf(path), before);
    // Looks at "*.db" only, since the salvaged SQL text stays in the folder after a rejected
    // rebuild.
    const QStringList left = QDir(folder.path()).entryList({"*.db"}, QDir::Files);
    EXPECT_EQ(left, QStringList{"oskel_db.db"});
}

TEST(CorruptedDatabaseRecoveryTest, DerivedNamesReplaceOnlyTheFilesExtension) {
    // The folder name holds ".db" as well, so replacing the first match or every match in the path
    // would show up here.
    const QString path = "/dados/copia.db.antiga/oskel_db.db";
    EXPECT_EQ(ErroInicializacaoAppRepositoryLocal::pathCorrompido(path),
              "/dados/copia.db.antiga/oskel_db_corrompido.db");
    EXPECT_EQ(ErroInicializacaoAppRepositoryLocal::pathSql(path), "/dados/copia.db.antiga/oskel_db.sql");
    EXPECT_EQ(ErroInicializacaoAppRepositoryLocal::pathDeletado(
                  path, QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9, 120))),
              "/dados/copia.db.antiga/oskel_db_corrompido_deletado_2026-03-05T14-07-09.120.db");
}

TEST(StartupErrorReadsTest, ReadsFallBackToTheirDefaultsOnAnUnreadableFile) {
    TempFolder folder;
    const QString path = folder.file("oskel_db.db");
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Lacks the SQLite signature, so opening or querying it fails and each read must fall
        // back.
        file.write(QByteArray(4096, 'x'));
    }
    ErroInicializacaoAppRepositoryLocal repository(path);
    EXPECT_EQ(repository.getDadosSincronizacao(), 0);
    EXPECT_FALSE(repository.getCpfCnpjEmail().cpfCnpj.has_value());
    EXPECT_EQ(repository.getInfoReenvioEmailRestauracaoBackup().qtdReenvioEmailRestaurarBackup, 0);
    repository.updateInfoReenvioEmailRestauracaoBackup(QDateTime::currentDateTime(), 3);  // no throw
}

TEST(StartupErrorReadsTest, ReadsAndStoresTheResendCounter) {
    TempFolder folder;
    const QString path = folder.file("oskel_db.db");
    {
        auto db = SqliteDatabase::open(path);
        db->execute("CREATE TABLE app_config (id TEXT, data_hora_deletado TEXT, "
                    "data_hora_ultimo_reenvio_email_restaurar_backup TEXT, "
                    "qtd_reenvio_email_restaurar_backup INTEGER);");
        // Leaves the counter and date NULL, so the values read later can only come from the
        // update. The NULL data_hora_deletado makes the row count as current.
        db->execute("INSERT INTO app_config (id) VALUES ('1');");
        db->execute("CREATE TABLE dados_empresa (cpf_cnpj TEXT, email TEXT, data_hora_deletado TEXT);");
        db->execute("INSERT INTO dados_empresa VALUES ('12345678000195', 'loja@exemplo.com.br', NULL);");
        db->execute("CREATE TABLE sincronizacao (id INTEGER);");
        db->execute("INSERT INTO sincronizacao VALUES (1), (2), (3);");
        db->close();
    }
    ErroInicializacaoAppRepositoryLocal repository(path);
    // The 5 milliseconds are there to be lost: a format without fractions would bring back a
    // different time and fail the comparison below.
    const QDateTime when(QDate(2026, 1, 2), QTime(10, 0, 0, 5));
    repository.updateInfoReenvioEmailRestauracaoBackup(when, 2);
    const auto info = repository.getInfoReenvioEmailRestauracaoBackup();
    EXPECT_EQ(info.qtdReenvioEmailRestaurarBackup, 2);
    EXPECT_EQ(info.dataHoraUltimoReenvioEmailRestaurarBackup, when);
    EXPECT_EQ(repository.getCpfCnpjEmail().email, QStringLiteral("loja@exemplo.com.br"));
    EXPECT_EQ(repository.getDadosSincronizacao(), 3);
}

}  // namespace
