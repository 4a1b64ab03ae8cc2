/*
 * Turns a database file that came from elsewhere into a copy stripped of triggers and views, or
 * refuses it. The source is opened read-only, checked and closed before its file is copied; the
 * drops then run on the copy in one transaction. SQLite errors leave the connection wrapper as
 * DatabaseException, which prepare answers by deleting the target, logging the details and
 * throwing the one message meant for the user.
 */
#include "app/shared/sqflite/sqlite_untrusted_copy.h"

#include <sqlite3.h>

#include <QFile>
#include <QStringList>

#include "app/shared/sqflite/database_exception.h"
#include "app/shared/sqflite/sqlite_file_copy.h"
#include "app/shared/utils/logger.h"

namespace {

class UntrustedConnection {
public:
    UntrustedConnection(const QString& path, int flags) {
        if (sqlite3_open_v2(path.toUtf8().constData(), &db_, flags, nullptr) != SQLITE_OK) fail();
        // The setting belongs to the connection, not to the file, so each open makes it before its
        // other statements run.
        exec("PRAGMA trusted_schema = OFF;");
    }
    ~UntrustedConnection() { sqlite3_close_v2(db_); }

    void exec(const char* sql) {
        if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail();
    }

    // The first column of every row the statement gives.
    QStringList column(const char* sql, const QString& argument = QString()) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql, -1, &statement, nullptr) != SQLITE_OK) fail();
        const QByteArray bound = argument.toUtf8();
        // A null argument means the statement has no parameter; an empty but non-null text would
        // still be bound.
        if (!argument.isNull()) sqlite3_bind_text(statement, 1, bound.constData(), bound.size(), SQLITE_TRANSIENT);
        QStringList values;
        int code = SQLITE_OK;
        while ((code = sqlite3_step(statement)) == SQLITE_ROW)
            values << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        // Finalized before the check below, because fail() throws and would leave the statement
        // open.
        sqlite3_finalize(statement);
        if (code != SQLITE_DONE) fail();
        return values;
    }

    void execText(const QString& sql) {
        if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK) fail();
    }

private:
    [[noreturn]] void fail() {
        const int code = db_ ? sqlite3_extended_errcode(db_) : SQLITE_CANTOPEN;
        throw DatabaseException(code, db_ ? QString::fromUtf8(sqlite3_errmsg(db_)) : QString());
    }

    sqlite3* db_ = nullptr;
};

// A DROP cannot take its name as a bound parameter, so the name is quoted instead: a"b becomes
// "a""b".
QString untrustedIdentifier(const QString& name) {
    QString escaped = name;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

}  // namespace

void SqliteUntrustedCopy::prepare(const QString& sourcePath, const QString& targetPath) {
    try {
        {
            UntrustedConnection source(sourcePath, SQLITE_OPEN_READONLY);
            // A sound file gives the single row "ok"; otherwise the rows describe the problems and
            // become the exception's text.
            const QStringList check = source.column("PRAGMA integrity_check;");
            if (check != QStringList{QStringLiteral("ok")})
                throw DatabaseException(SQLITE_CORRUPT, check.join(QLatin1Char('\n')));
        }
        if (QFile::exists(targetPath)) QFile::remove(targetPath);
        SqliteFileCopy::copy(sourcePath, targetPath);
        UntrustedConnection copy(targetPath, SQLITE_OPEN_READWRITE);
        copy.exec("BEGIN IMMEDIATE;");
        for (const char* kind : {"trigger", "view"}) {
            // The names are gathered in full before the first drop, so no statement is still
            // reading sqlite_master while the drops rewrite it.
            const QStringList names =
                copy.column("SELECT name FROM sqlite_master WHERE type = ?;", QString::fromLatin1(kind));
            for (const QString& name : names)
                copy.execText(QStringLiteral("DROP %1 IF EXISTS %2;")
                                  .arg(QString::fromLatin1(kind).toUpper(), untrustedIdentifier(name)));
        }
        copy.exec("COMMIT;");
    } catch (const DatabaseException& e) {
        // Also reached when the source fails its check, so a target left by an earlier call is
        // removed too.
        QFile::remove(targetPath);
        Logger::saveLogFile(QStringLiteral("Arquivo de backup recusado:\n") + e.fullText(), QString());
        throw AppException(kMensagemArquivoInvalido);
    }
}
