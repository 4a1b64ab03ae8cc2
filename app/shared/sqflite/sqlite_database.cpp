#include "app/shared/sqflite/sqlite_database.h"

#include <sqlite3.h>

#include <QScopeGuard>
#include <QStringEncoder>

#include "app/shared/sqflite/database_exception.h"
#include "app/shared/sqflite/sql_row_cursor.h"
#include "app/shared/utils/logger.h"
#include "pkg_utils/extensions/string_extension.h"

namespace {

// Prepared statements kept per connection; beyond this the cache starts over, which
// keeps memory bounded when callers build many distinct statement texts.
constexpr qsizetype kSqliteStatementCacheLimit = 128;

// What a savepoint or a statement inside a transaction would need to undo stays in memory up
// to this size before SQLite moves it to a temporary file, where every later page of the
// transaction goes too. SQLite's own 64 KB is less than one downloaded sale changes (its row,
// its lines and payments, their indexes, the products' stock), so a feed's run, whose every
// entry has a savepoint of its own, wrote each page it changed to that file. Process-wide, and
// taken only before SQLite's first use, so the first connection opened sets it; refused because
// SQLite is already in use, it leaves SQLite's own size, which costs speed and nothing else.
// No more than SQLite's Unix layer writes at once (0x1ffff bytes): SQLite moves all it kept in
// memory to the file in one write, and given more that layer writes part and answers SQLITE_FULL,
// so a statement that changes more than this (a year's documents saved at once, an update of a
// long table) would fail as a full disk.
constexpr int kSqliteUndoInMemoryBytes = 0x1ffff;

void keepUndoInMemory() {
    static const int configured = sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, kSqliteUndoInMemoryBytes);
    Q_UNUSED(configured);
}

// Writes the text as UTF-8 straight into memory SQLite takes over, instead of into a QByteArray
// that SQLite then copies: every statement of a sync cycle binds its texts here. A lone surrogate
// is stored as U+FFFD, the form the log and every other UTF-8 copy of the text carry, never as "?".
// A null text is NULL; an empty one is the empty text.
int bindText(sqlite3_stmt* statement, int index, const QString& text) {
    if (text.isNull()) return sqlite3_bind_null(statement, index);
    const QString repaired = repararUtf16(text);
    QStringEncoder utf8(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    char* const bytes = static_cast<char*>(sqlite3_malloc64(sqlite3_uint64(utf8.requiredSpace(repaired.size())) + 1));
    if (!bytes) return SQLITE_NOMEM;
    const char* const end = utf8.appendToBuffer(bytes, repaired);
    // SQLite frees the bytes when it is done with them, even when the bind fails.
    return sqlite3_bind_text64(statement, index, bytes, sqlite3_uint64(end - bytes), sqlite3_free, SQLITE_UTF8);
}

}  // namespace

SqliteDatabase::SqliteDatabase(QString path) : path_(std::move(path)) {}

SqliteDatabase::~SqliteDatabase() { close(); }

std::shared_ptr<SqliteDatabase> SqliteDatabase::open(const QString& path) {
    std::shared_ptr<SqliteDatabase> database(new SqliteDatabase(path));
    database->openFile(false);
    return database;
}

std::shared_ptr<SqliteDatabase> SqliteDatabase::openReadOnly(const QString& path) {
    std::shared_ptr<SqliteDatabase> database(new SqliteDatabase(path));
    database->openFile(true);
    return database;
}

std::shared_ptr<SqliteDatabase> SqliteDatabase::open(const QString& path, int version,
                                                     const OpenSteps& steps) {
    std::shared_ptr<SqliteDatabase> database = open(path);
    auto guard = database->lock();
    try {
        if (steps.onConfigure) steps.onConfigure(*database);
        const int oldVersion = database->getVersion();
        // A file of a newer program keeps its version: there is no downgrade step, and
        // lowering it would make that program migrate again what it already has.
        if (oldVersion < version) {
            database->transaction([&](Transaction&) {
                if (oldVersion == 0) {
                    if (steps.onCreate) steps.onCreate(*database, version);
                } else if (steps.onUpgrade) {
                    steps.onUpgrade(*database, oldVersion, version);
                }
                database->setVersion(version);
            });
        }
        if (steps.onOpen) steps.onOpen(*database);
    } catch (...) {
        database->close();
        throw;
    }
    return database;
}

void SqliteDatabase::openFile(bool readOnly) {
    keepUndoInMemory();
    const QByteArray file = path_.toUtf8();
    // Every call on the connection is made holding mutex_, so SQLite's own lock around each
    // call (a fifth of the work of reading a long list, one per column read) guards nothing.
    const int flags =
        (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) | SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(file.constData(), &db_, flags, nullptr);
    if (code != SQLITE_OK) {
        const QString message = db_ ? QString::fromUtf8(sqlite3_errmsg(db_))
                                    : QString::fromUtf8(sqlite3_errstr(code));
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw DatabaseException(code, message);
    }
    sqlite3_extended_result_codes(db_, 1);
    // A plain connection of the restore or the recovery may hold the file for a moment.
    sqlite3_busy_timeout(db_, 5000);
    // Every connection writes through to the disk before a commit returns.
    sqlite3_exec(db_, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    open_ = true;
}

void SqliteDatabase::close() {
    std::unique_lock guard(mutex_);
    if (!db_) return;
    finalizeStatements();
    // The main file takes every commit of the write-ahead log before the connection goes,
    // even when another connection keeps the log alive: whoever renames, copies or hands out
    // the file after a close has all of it. Nothing to do for a file without a log.
    int logFrames = 0;
    int copiedFrames = 0;
    const int code = sqlite3_db_readonly(db_, "main") == 1
                         ? SQLITE_OK
                         : sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &logFrames,
                                                     &copiedFrames);
    if (code != SQLITE_OK)
        Logger::saveLogFile(QStringLiteral("O log do banco de dados não foi todo transferido ao fechar %1: %2")
                                .arg(path_, QString::fromUtf8(sqlite3_errstr(code))));
    sqlite3_close_v2(db_);
    db_ = nullptr;
    open_ = false;
}

bool SqliteDatabase::isOpen() const { return open_; }

int SqliteDatabase::getVersion() {
    const QList<SqlRow> rows = rawQuery(QStringLiteral("PRAGMA user_version"));
    return rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("user_version")).toInt();
}

void SqliteDatabase::setVersion(int version) {
    // A pragma takes no bound argument; the value is an int, never text.
    execute(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

void SqliteDatabase::requireOpen(const QString& sql) const {
    if (!db_) throw DatabaseException(SQLITE_MISUSE, QStringLiteral("database is closed"), sql);
}

void SqliteDatabase::fail(int code, const QString& sql, const QVariantList& arguments) const {
    const int extended = db_ ? sqlite3_extended_errcode(db_) : code;
    const QString message = db_ ? QString::fromUtf8(sqlite3_errmsg(db_))
                                : QString::fromUtf8(sqlite3_errstr(code));
    throw DatabaseException(extended, message, sql, arguments);
}

SqliteDatabase::Prepared SqliteDatabase::prepare(const QString& sql, const QVariantList& arguments) {
    requireOpen(sql);
    Prepared prepared;
    KeptStatement* const found = keptFor(sql);
    if (found && !found->reading) {
        prepared.kept = found;
        prepared.statement = found->statement;
    } else {
        const QByteArray text = sql.toUtf8();
        const int code = sqlite3_prepare_v3(db_, text.constData(), int(text.size()),
                                            SQLITE_PREPARE_PERSISTENT, &prepared.statement, nullptr);
        if (code != SQLITE_OK) fail(code, sql, arguments);
        if (!prepared.statement) return prepared;  // only white space or a comment
        // A text being read keeps its statement; this run's own is finalized after it.
        if (!found) {
            if (statements_.size() >= std::size_t(kSqliteStatementCacheLimit)) finalizeStatements();
            // A text over characters it does not own (a literal's, or fromRawData's over memory
            // that may change or be freed) is kept as a copy, so every key owns its characters.
            const auto kept =
                statements_.try_emplace(sql.data_ptr().isMutable() ? sql : QString(sql.constData(), sql.size())).first;
            prepared.kept = &kept->second;
            prepared.kept->statement = prepared.statement;
            const QString& key = kept->first;
            statementsByAddress_[key.constData()] = {key.size(), prepared.kept};
        }
    }
    prepared.startsOver = startsOver_;
    try {
        bind(prepared.statement, sql, arguments);
    } catch (...) {
        release(prepared);
        throw;
    }
    return prepared;
}

SqliteDatabase::KeptStatement* SqliteDatabase::keptFor(const QString& sql) {
    const auto byAddress = statementsByAddress_.find(sql.constData());
    if (byAddress != statementsByAddress_.end() && byAddress->second.size == sql.size()) return byAddress->second.kept;
    const auto found = statements_.find(sql);
    return found == statements_.end() ? nullptr : &found->second;
}

void SqliteDatabase::release(const Prepared& prepared) {
    if (!prepared.statement) return;
    sqlite3_reset(prepared.statement);
    if (prepared.kept && prepared.startsOver == startsOver_) {
        prepared.kept->reading = false;
        return;
    }
    sqlite3_finalize(prepared.statement);
}

void SqliteDatabase::bind(sqlite3_stmt* statement, const QString& sql,
                          const QVariantList& arguments) {
    sqlite3_reset(statement);
    const int parameters = sqlite3_bind_parameter_count(statement);
    if (arguments.size() > parameters)
        throw DatabaseException(SQLITE_RANGE,
                                QStringLiteral("too many arguments for the statement"), sql,
                                arguments);
    // Each argument replaces its parameter's last value; only parameters past the arguments
    // are cleared, to run as null as unbound ones do.
    if (arguments.size() < parameters) sqlite3_clear_bindings(statement);
    for (int i = 0; i < arguments.size(); ++i) {
        const QVariant& value = arguments.at(i);
        const int index = i + 1;
        int code = SQLITE_OK;
        // The kinds a row is made of are read in place, without QVariant's conversions.
        switch (value.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            code = sqlite3_bind_null(statement, index);
            break;
        case QMetaType::Int:
            code = sqlite3_bind_int64(statement, index, *static_cast<const int*>(value.constData()));
            break;
        case QMetaType::LongLong:
            code = sqlite3_bind_int64(statement, index, *static_cast<const qlonglong*>(value.constData()));
            break;
        case QMetaType::Bool:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::Short:
            code = sqlite3_bind_int64(statement, index, value.toLongLong());
            break;
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            code = sqlite3_bind_int64(statement, index, static_cast<sqlite3_int64>(value.toULongLong()));
            break;
        case QMetaType::Double:
            code = sqlite3_bind_double(statement, index, *static_cast<const double*>(value.constData()));
            break;
        case QMetaType::Float:
            code = sqlite3_bind_double(statement, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            code = sqlite3_bind_blob64(statement, index, bytes.constData(),
                                       sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QString:
            code = bindText(statement, index, *static_cast<const QString*>(value.constData()));
            break;
        default:
            code = bindText(statement, index, value.toString());
            break;
        }
        if (code != SQLITE_OK) fail(code, sql, arguments);
    }
}

QList<SqlRow> SqliteDatabase::rawQuery(const QString& sql, const QVariantList& arguments) {
    QList<SqlRow> rows;
    forEachRow(sql, arguments, [&rows](const SqlRowCursor& cursor) { rows.append(cursor.row()); });
    return rows;
}

void SqliteDatabase::forEachRow(const QString& sql, const QVariantList& arguments,
                                const std::function<void(const SqlRowCursor&)>& read) {
    std::unique_lock guard(mutex_);
    const Prepared prepared = prepare(sql, arguments);
    sqlite3_stmt* const statement = prepared.statement;
    if (!statement) return;
    // Marked while its rows are read: a statement the reader runs, or the cache starting over,
    // never resets or finalizes it under the reader.
    if (prepared.kept) prepared.kept->reading = true;
    const auto giveBack = qScopeGuard([&] { release(prepared); });
    int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) {
        // Named after the first step, which prepares the statement anew when the schema changed
        // since it last ran: names read before it would be the old columns'.
        const QStringList names = columnNames(statement, prepared.kept);
        const SqlRowCursor cursor(statement, names);
        do {
            read(cursor);
        } while ((code = sqlite3_step(statement)) == SQLITE_ROW);
    }
    if (code != SQLITE_DONE) throwStepFailure(statement, sql, arguments);
}

int SqliteDatabase::execute(const QString& sql, const QVariantList& arguments) {
    std::unique_lock guard(mutex_);
    const Prepared prepared = prepare(sql, arguments);
    if (!prepared.statement) return 0;
    const auto giveBack = qScopeGuard([&] { release(prepared); });
    int code;
    while ((code = sqlite3_step(prepared.statement)) == SQLITE_ROW) {
    }
    if (code != SQLITE_DONE) throwStepFailure(prepared.statement, sql, arguments);
    return sqlite3_changes(db_);
}

QByteArray SqliteDatabase::readBlob(const QString& table, const QString& column, qint64 rowid) {
    std::unique_lock guard(mutex_);
    // A failure names the read as the statement it stands for.
    const QString asStatement = QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(column, table);
    requireOpen(asStatement);
    const QByteArray tableName = table.toUtf8();
    const QByteArray columnName = column.toUtf8();
    sqlite3_blob* blob = nullptr;
    const int opened = sqlite3_blob_open(db_, "main", tableName.constData(), columnName.constData(), rowid, 0, &blob);
    const auto close = qScopeGuard([blob] { sqlite3_blob_close(blob); });
    if (opened != SQLITE_OK) fail(opened, asStatement, {rowid});
    const int size = sqlite3_blob_bytes(blob);
    if (size <= 0) return {};
    QByteArray bytes(size, Qt::Uninitialized);
    if (const int read = sqlite3_blob_read(blob, bytes.data(), size, 0); read != SQLITE_OK) fail(read, asStatement, {rowid});
    return bytes;
}

void SqliteDatabase::throwStepFailure(sqlite3_stmt* statement, const QString& sql,
                                      const QVariantList& arguments) {
    // The message is read before the reset, which may replace it.
    const int extended = sqlite3_extended_errcode(db_);
    const QString message = QString::fromUtf8(sqlite3_errmsg(db_));
    sqlite3_reset(statement);
    throw DatabaseException(extended, message, sql, arguments);
}

void SqliteDatabase::runAtomically(const std::function<void()>& work) {
    std::unique_lock guard(mutex_);
    requireOpen(QString());
    if (!sqlite3_get_autocommit(db_)) {
        work();  // already inside a transaction of this thread
        return;
    }
    transaction([&](Transaction&) { work(); });
}

void SqliteDatabase::readAsOfOneMoment(const std::function<void()>& reads) {
    std::unique_lock guard(mutex_);
    requireOpen(QString());
    if (!sqlite3_get_autocommit(db_)) {
        reads();
        return;
    }
    execute(QStringLiteral("BEGIN"));
    try {
        reads();
    } catch (...) {
        // The reading's own failure is the one reported; a read transaction holds nothing.
        rollbackAfterFailure();
        throw;
    }
    execute(QStringLiteral("COMMIT"));
}

void SqliteDatabase::beginTransaction() { execute(QStringLiteral("BEGIN IMMEDIATE")); }

void SqliteDatabase::commitTransaction() { execute(QStringLiteral("COMMIT")); }

void SqliteDatabase::rollbackAfterFailure() {
    if (!db_ || sqlite3_get_autocommit(db_)) return;  // SQLite may have rolled back itself
    try {
        execute(QStringLiteral("ROLLBACK"));
        return;
    } catch (const DatabaseException& e) {
        Logger::saveLogFile(QStringLiteral("O ROLLBACK de uma transação falhou em %1: %2").arg(path_, e.logText()));
    }
    // A connection left inside the transaction would take every later write into it and never
    // commit them, and would keep its sync level: asked once more, without the kept statement,
    // and when that fails too the connection is closed, which SQLite always completes with the
    // rollback. Its owner opens a new one at the next use.
    if (sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK || sqlite3_get_autocommit(db_)) return;
    Logger::saveLogFile(QStringLiteral("O ROLLBACK de uma transação falhou de novo em %1 (%2): a conexão foi fechada")
                            .arg(path_, QString::fromUtf8(sqlite3_errmsg(db_))));
    close();
}

void SqliteDatabase::finalizeStatements() {
    for (const auto& [text, kept] : statements_)
        if (!kept.reading) sqlite3_finalize(kept.statement);
    statements_.clear();
    statementsByAddress_.clear();
    ++startsOver_;
}

// A kept statement's names are read once, not as three hundred new texts on every read of a
// sale; again once SQLite has prepared it anew, when a changed schema may have changed them.
QStringList SqliteDatabase::columnNames(sqlite3_stmt* statement, KeptStatement* kept) {
    const int reprepares = sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_REPREPARE, 0);
    if (kept && kept->reprepares == reprepares) return kept->names;
    const int columns = sqlite3_column_count(statement);
    QStringList names;
    names.reserve(columns);
    for (int c = 0; c < columns; ++c) names << QString::fromUtf8(sqlite3_column_name(statement, c));
    if (kept) {
        kept->names = names;
        kept->reprepares = reprepares;
    }
    return names;
}

void Transaction::requireActive(const QString& sql) const {
    if (!active_)
        throw DatabaseException(SQLITE_MISUSE, QStringLiteral("transaction already ended"), sql);
}

QList<SqlRow> Transaction::rawQuery(const QString& sql, const QVariantList& arguments) {
    requireActive(sql);
    return database_.rawQuery(sql, arguments);
}

void Transaction::forEachRow(const QString& sql, const QVariantList& arguments,
                             const std::function<void(const SqlRowCursor&)>& read) {
    requireActive(sql);
    database_.forEachRow(sql, arguments, read);
}

int Transaction::execute(const QString& sql, const QVariantList& arguments) {
    requireActive(sql);
    return database_.execute(sql, arguments);
}

QByteArray Transaction::readBlob(const QString& table, const QString& column, qint64 rowid) {
    requireActive(table);
    return database_.readBlob(table, column, rowid);
}
