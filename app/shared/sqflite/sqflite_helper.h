#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/shared/sqflite/auto_vacuum.h"
#include "app/shared/sqflite/database_exception.h"
#include "app/shared/sqflite/operacao.h"
#include "app/shared/sqflite/sqflite_schema.h"
#include "app/shared/sqflite/sqlite_database.h"

class QFile;

// The one access point to the local database file. Objects are cheap; the connection,
// the locked flag and the open lock are shared by the whole process.
class SQFLiteHelper {
public:
    static constexpr int kSchemaVersion = 155;
    inline static const QString kNomeArquivo = QStringLiteral("oskel_db.db");
    // The free pages each open gives back to the disk: a file that lost many rows (tens of
    // thousands of pages) held the start for seconds with all of them at once; bounded, a start
    // stays short (about 0.1 s on a shop's computer) and the free list still shrinks start by start.
    static constexpr int kPaginasLiberadasPorAbertura = 2000;
    inline static const QString kMensagemBancoBloqueado = QStringLiteral(
        "Estamos realizando uma operação no sistema. Aguarde um momento e tente novamente.");

    SQFLiteHelper() = default;

    int schemaVersion() const { return kSchemaVersion; }

    // The shared connection, opened (created or migrated) on first use. Fails at once
    // while the database is locked. A damaged file fails with ErroDbCorrompidoException.
    std::shared_ptr<SqliteDatabase> getDb();
    // The same, telling `aoAtualizar` first, on the opening thread, when this open is the one
    // that brings an existing file up to date: the migration ladder of an older file, or the
    // indexes an update added (seconds on a large file). It may be told more than once.
    std::shared_ptr<SqliteDatabase> getDb(const std::function<void()>& aoAtualizar);
    // The database file's path; its folder is created when missing.
    QString getPath() const;
    // A handle on the database file, after closing the shared connection when asked.
    std::unique_ptr<QFile> getFileDb(bool closeFirst);
    // Closes the shared connection; the next getDb opens the file again.
    static void closeDb();
    // A separate plain connection, without version or schema work; the caller closes it.
    std::shared_ptr<SqliteDatabase> getDbSimple() const;
    // A connection of its own on a file that is not yet the live database (a backup about to
    // be restored, a rebuilt file): an older schema is brought up to date as the first open
    // of the live file would, and every trigger the file had is replaced by ours. A file
    // without a schema version (not made by this application) or with a newer one is refused
    // with an AppException whose message the operator can read; nothing is created in it.
    static std::shared_ptr<SqliteDatabase> abrirArquivoAvulso(const QString& path);
    // A new file at path holding the tables and indexes a new live file gets (without the
    // seed rows), for a file from outside to be compared with.
    static std::shared_ptr<SqliteDatabase> criarArquivoDeReferencia(const QString& path);
    // The types and defaults an upgraded file keeps where that new file declares others.
    static QList<SqliteSchemaComparison::FormaHerdada> formasHerdadas();
    inline static const QString kMensagemVersaoMaisNova = QStringLiteral(
        "Este banco de dados foi gerado por uma versão mais nova do aplicativo. Atualize o aplicativo e tente novamente.");
    inline static const QString kMensagemSemVersao =
        QStringLiteral("O arquivo não é um banco de dados deste aplicativo.");
    // A read-only connection of its own for a long read on a worker (a report, a sync page):
    // with the write-ahead log the counter's commits never wait behind it, and it reads the
    // database as of the start of each statement. Shared by the process like getDb, which it
    // opens first so the file is created or migrated; fails while locked; closeDb closes it.
    std::shared_ptr<SqliteDatabase> getDbLeitura();
    // That many read-only connections of their own (at least one, getDbLeitura's first), for
    // a long read made as several reads at once; kept and closed as getDbLeitura's.
    std::vector<std::shared_ptr<SqliteDatabase>> getDbsLeitura(int quantas);

    // Runs the statements as one batch that goes on past a failing statement (each
    // failure is written to the log). An empty list does not open the database.
    void executeScripts(const QStringList& scripts);
    // Empties the tax-rate table before its seed loader refills it.
    void executeScript();

    // The process-wide locked flag: while set, every getDb fails with
    // kMensagemBancoBloqueado. Backups set it while they hand the file itself out.
    static void setBancoBloqueado(bool bloqueado);
    static bool isBancoBloqueado();

    // Adds every trigger of the schema in force to the batch, creator by creator in their
    // fixed order; executes nothing. Run only on a schema without triggers.
    static void habilitarTriggers(Batch& batch);
    static void habilitarTriggers(Batch& batch, const SqfliteSchema& schema);
    // Re-creates the audit triggers when this device has auditing on (the schema in force
    // says how). Failures are logged, never thrown: the device is then left without audit
    // triggers.
    static void habilitarTriggerAuditoria(SqliteDatabase& db);
    static void habilitarTriggerAuditoria(SqliteDatabase& db, const SqfliteSchema& schema);
    // Drops every trigger of the shared connection's file and creates the whole set of the
    // schema in force, the audit ones included. While the file is locked for a backup it
    // fails, and the connection opened once the lock is over does it instead: a long load that
    // wrote without them never leaves the device writing rows it does not record.
    static void recriarTriggers();

    // Sets the locked flag and closes the shared connection; desbloquearBanco clears it.
    static void bloquearBanco();
    static void desbloquearBanco();
    // Stamps every device-owned row with the identifier the centralised base gave this
    // device, all tables in one transaction.
    static void atualizarIdDispositivo(const QString& deviceId);
    // Empties every table but the device and company settings, in one transaction.
    static void limparTabelasDoBanco();
    static void limparTabelaDeSincronizacao(DatabaseExecutor& txn);

    static void habilitarForeignKeys(DatabaseExecutor& db);
    static void desabilitarForeignKeys(DatabaseExecutor& db);
    // Foreign keys off on the shared connection, and on any connection opened in its place
    // after a close, until retomarForeignKeys turns them on again: a long load that writes
    // rows before the rows they point at goes on with them off across a reopen.
    static void suspenderForeignKeys();
    static void retomarForeignKeys();
    static AutoVacuum getAutoVacuum(DatabaseExecutor& db);
    static void changeDbAutoVacuumToIncremental(DatabaseExecutor& db);
    static void executarVacuumIncremental(DatabaseExecutor& db, int paginasParaLiberar = 0);

    // Writes the failure of a write to the log and throws, in its place, an exception
    // with a message the operator can read.
    [[noreturn]] static void throwable(const DatabaseException& exception,
                                       const QString& tableName, const QString& id,
                                       Operacao operacao);
    static QString chaveUnica(const QString& text, const QString& tableName);
    static QString nomeEntidadeDoNomeTabela(const QString& tableName);

    // Builds the complete registered schema of a new file on an empty connection, as the
    // first open does: every table with its indexes and seed rows, the hardware serial, the cities when
    // fillDataBase, and the whole trigger set, committed as one batch. Tests compare a
    // migrated file with what this builds.
    static void criarSchemaNovo(DatabaseExecutor& db, bool fillDataBase = true);

    // The application's schema, whose lists reach every feature: the shell registers it at
    // start-up (AppSchema::registrar), as do the test fixtures that open the application's
    // database. Until it is registered an open fails.
    static void registrarSchema(SqfliteSchema schema);
    // Tests build databases from a schema of their own; std::nullopt restores the
    // registered one. Takes effect at the next open.
    static void setSchemaForTesting(std::optional<SqfliteSchema> schema);
    // The schema the next open builds or upgrades to: the registered one, or a test's own.
    static SqfliteSchema schemaEmVigor();

private:
    static void _onConfigureBeforeOpenDatabase(SqliteDatabase& db);
    void _onCreate(SqliteDatabase& db, const SqfliteSchema& schema, bool fillDataBase = true);
    static void _criarSchema(DatabaseExecutor& db, const SqfliteSchema& schema, bool fillDataBase);
    static void _fillDataBase(Batch& batch);
    static void _onUpgrade(SqliteDatabase& db, const SqfliteSchema& schema, int oldVersion, int newVersion);
    void _onOpen(SqliteDatabase& db);
    void _onAfterOpenDatabase(SqliteDatabase& db, const std::function<void()>& aoConstruirIndices);
    static void recriarTriggers(SqliteDatabase& db, const SqfliteSchema& schema);
    static void _salvarLogUpdateBancoDados(const QString& text);

    bool justCreated_ = false;
};
