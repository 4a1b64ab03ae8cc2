#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <type_traits>
#include <unordered_map>

#include "app/shared/sqflite/database_executor.h"

struct sqlite3;
struct sqlite3_stmt;
class Transaction;

// One SQLite connection. Every statement takes the connection's lock, and a transaction
// keeps it until it ends, so work of other threads waits instead of slipping into someone
// else's transaction. The lock is recursive: code running inside a transaction on its own
// thread may still use the connection directly.
class SqliteDatabase : public DatabaseExecutor {
public:
    // The steps of a versioned open. Create or upgrade run inside one transaction, which
    // also records the new version in the file's user version.
    struct OpenSteps {
        std::function<void(SqliteDatabase&)> onConfigure;
        std::function<void(SqliteDatabase&, int version)> onCreate;
        std::function<void(SqliteDatabase&, int oldVersion, int newVersion)> onUpgrade;
        std::function<void(SqliteDatabase&)> onOpen;
    };

    // A plain connection: no version, no steps. Creates the file when missing.
    static std::shared_ptr<SqliteDatabase> open(const QString& path);
    // A connection that only reads an existing file; every write fails.
    static std::shared_ptr<SqliteDatabase> openReadOnly(const QString& path);
    // Opens at the given schema version with the steps. On failure the connection is
    // closed and the file's schema and version stay as they were.
    static std::shared_ptr<SqliteDatabase> open(const QString& path, int version,
                                                const OpenSteps& steps);

    ~SqliteDatabase() override;
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Waits for the work in progress, then closes. Later use fails with a DatabaseException.
    void close();
    bool isOpen() const;
    const QString& path() const { return path_; }

    int getVersion();
    void setVersion(int version);

    QList<SqlRow> rawQuery(const QString& sql, const QVariantList& arguments = {}) override;
    void forEachRow(const QString& sql, const QVariantList& arguments,
                    const std::function<void(const SqlRowCursor&)>& read) override;
    int execute(const QString& sql, const QVariantList& arguments = {}) override;
    QByteArray readBlob(const QString& table, const QString& column, qint64 rowid) override;

    // Runs the action inside BEGIN IMMEDIATE ... COMMIT; any exception rolls back and
    // propagates. The action's result is the transaction's result.
    template <typename Action>
    auto transaction(Action&& action) -> std::invoke_result_t<Action, Transaction&>;

    // Runs the reads inside one read transaction (BEGIN ... COMMIT) with the connection's lock
    // held: with the write-ahead log every read in it sees the database as of its first one,
    // while other connections commit, and no other thread's read slips in. Inside a transaction
    // of this thread already, the reads are part of that one. A failure ends the transaction
    // and propagates.
    void readAsOfOneMoment(const std::function<void()>& reads);

    // The raw handle for what this layer does not wrap (online backup). Hold lock().
    sqlite3* handle() const { return db_; }
    std::unique_lock<std::recursive_mutex> lock() { return std::unique_lock(mutex_); }

protected:
    void runAtomically(const std::function<void()>& work) override;

private:
    friend class Transaction;
    explicit SqliteDatabase(QString path);

    // A prepared statement the connection keeps for its text, with the names of its result
    // columns as they were when last read and how many times SQLite had prepared it again for a
    // changed schema then.
    struct KeptStatement {
        sqlite3_stmt* statement = nullptr;
        // While forEachRow reads its rows: a statement the reader runs gets a statement of its
        // own, and the cache starting over leaves this one to the reader.
        bool reading = false;
        QStringList names;
        int reprepares = -1;
    };
    // The statement a run uses: the kept one, or one of its own when the kept one is being read.
    struct Prepared {
        sqlite3_stmt* statement = nullptr;
        KeptStatement* kept = nullptr;
        // The cache's starts when the statement was taken: kept is valid while it is unchanged.
        quint64 startsOver = 0;
    };

    void openFile(bool readOnly);
    void requireOpen(const QString& sql) const;
    Prepared prepare(const QString& sql, const QVariantList& arguments);
    // The statement kept for the text, when there is one.
    KeptStatement* keptFor(const QString& sql);
    // Hands back the statement a run took: kept again for its text, or finalized when the cache
    // started over meanwhile or it was a statement of the run's own.
    void release(const Prepared& prepared);
    void bind(sqlite3_stmt* statement, const QString& sql, const QVariantList& arguments);
    [[noreturn]] void throwStepFailure(sqlite3_stmt* statement, const QString& sql,
                                       const QVariantList& arguments);
    [[noreturn]] void fail(int code, const QString& sql, const QVariantList& arguments) const;
    void beginTransaction();
    void commitTransaction();
    // Ends the transaction after a failure; when SQLite refuses the ROLLBACK, closes the
    // connection rather than leave it inside the transaction.
    void rollbackAfterFailure();
    // Finalizes every kept statement but those being read, which their readers finalize.
    void finalizeStatements();
    // The statement's result column names, read once per preparation of it by SQLite.
    static QStringList columnNames(sqlite3_stmt* statement, KeptStatement* kept);

    QString path_;
    sqlite3* db_ = nullptr;
    // Whether db_ is open, readable without the lock by whoever hands the connection out.
    std::atomic<bool> open_ = false;
    std::recursive_mutex mutex_;
    // Node-based, so a run holds its entry across the statements its reader runs meanwhile,
    // for as long as the cache has not started over (which startsOver_ counts).
    std::unordered_map<QString, KeptStatement> statements_;
    // The kept entries again by where their text's characters are, for the texts built once and
    // reused (an insert's, an update's): such a text shares its characters with the key it was
    // kept under and is found without hashing all of them, which an insert of a sale's many
    // columns otherwise pays at every row. Every key owns its characters: while the entry keeps
    // them, no other text can have them at that address, nor change them.
    struct KeptByAddress {
        qsizetype size = 0;
        KeptStatement* kept = nullptr;
    };
    std::unordered_map<const QChar*, KeptByAddress> statementsByAddress_;
    quint64 startsOver_ = 0;
};

// An open transaction of a connection, valid only inside the action given to
// SqliteDatabase::transaction.
class Transaction : public DatabaseExecutor {
public:
    explicit Transaction(SqliteDatabase& database) : database_(database) {}

    QList<SqlRow> rawQuery(const QString& sql, const QVariantList& arguments = {}) override;
    void forEachRow(const QString& sql, const QVariantList& arguments,
                    const std::function<void(const SqlRowCursor&)>& read) override;
    int execute(const QString& sql, const QVariantList& arguments = {}) override;
    QByteArray readBlob(const QString& table, const QString& column, qint64 rowid) override;
    SqliteDatabase& database() { return database_; }

protected:
    void runAtomically(const std::function<void()>& work) override { work(); }

private:
    friend class SqliteDatabase;
    void requireActive(const QString& sql) const;

    SqliteDatabase& database_;
    bool active_ = true;
};

template <typename Action>
auto SqliteDatabase::transaction(Action&& action) -> std::invoke_result_t<Action, Transaction&> {
    std::unique_lock guard(mutex_);
    beginTransaction();
    Transaction txn(*this);
    try {
        if constexpr (std::is_void_v<std::invoke_result_t<Action, Transaction&>>) {
            action(txn);
            txn.active_ = false;
            commitTransaction();
        } else {
            auto result = action(txn);
            txn.active_ = false;
            commitTransaction();
            return result;
        }
    } catch (...) {
        txn.active_ = false;
        rollbackAfterFailure();
        throw;
    }
}
