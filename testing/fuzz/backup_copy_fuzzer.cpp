/*
 * Writes each input to disk as a database file and asks SqliteUntrustedCopy::prepare for a copy of
 * it. A refusal by AppException is an accepted end. A copy that was made is opened and its
 * sqlite_master searched, and one trigger or view found there aborts the run.
 */
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>

#include "app/shared/sqflite/sqlite_database.h"
#include "app/shared/sqflite/sqlite_untrusted_copy.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "testing/fuzz/fuzz_application.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzApplication::start();
    return 0;
}

// A backup file from outside: the copy made of it is refused with an AppException, or opens
// and carries none of the file's triggers and views.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QDir temporary(getCustomTemporaryDirectory());
    const QString source = temporary.absoluteFilePath(QStringLiteral("backup.db"));
    const QString copy = temporary.absoluteFilePath(QStringLiteral("copia.db"));
    {
        QFile file(source);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
        file.write(reinterpret_cast<const char*>(data), qint64(size));
    }
    bool copied = false;
    try {
        SqliteUntrustedCopy::prepare(source, copy);
        copied = true;
    } catch (const AppException&) {
    }
    // The copy is opened outside the try, so an exception from opening or querying it escapes and
    // ends the run.
    if (copied) {
        auto database = SqliteDatabase::open(copy);
        const QVariant runnable =
            database->rawQuery(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type IN ('trigger', 'view')"))
                .first()
                .first();
        if (runnable.toInt() != 0) std::abort();
        database->close();
    }
    // Going by the folder's listing also takes files left beside the two named ones, so they do
    // not reach the next input.
    for (const QString& file : temporary.entryList(QDir::Files)) QFile::remove(temporary.absoluteFilePath(file));
    return 0;
}
