/*
 * Cleans up at start-up in two phases: it first gathers the files to remove from the temporary
 * folder, the database folder and the restore point folder, each by its own retention rule, and
 * then deletes them one by one. The helpers append to one shared list and delete nothing
 * themselves. Files of the live database are taken out of that list just before the deletion,
 * whichever rule put them there.
 */
#include "app/shared/utils/rotinas_utils.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "app/shared/sqflite/sqflite_helper.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "pkg_utils/utils/date_time_utils.h"

namespace rotinas_utils {

constexpr qint64 kRecentRestorePointDays = 10;
constexpr qsizetype kDeletedDatabasesKept = 3;
constexpr qint64 kRecentDeletedDatabaseDays = 7;

// An unreadable date throws instead of counting as old or new, which ends the cleaning before any
// gathered file is deleted.
QDateTime modifiedAt(const QFileInfo& file) {
    const QDateTime modified = file.lastModified();
    if (!modified.isValid()) {
        throw AppException(QStringLiteral("Não foi possível ler a data do arquivo ") +
                           file.absoluteFilePath());
    }
    return modified;
}

// The regular files directly inside a folder, in a stable order; none when it is missing.
QFileInfoList filesIn(const QString& folder) {
    const QDir dir(folder);
    if (!dir.exists()) return {};
    QFileInfoList files;
    for (const QFileInfo& entry :
         dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Name)) {
        if (entry.isFile()) files.append(entry);
    }
    return files;
}

// The first of the files with the latest modification time.
qsizetype newestIndex(const QFileInfoList& files) {
    // Stays -1 for an empty list. The strict comparison below lets the earlier file win a tie.
    qsizetype newest = -1;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (newest < 0 || modifiedAt(files[i]) > modifiedAt(files[newest])) newest = i;
    }
    return newest;
}

// A list of one file adds nothing, however old that file is.
void appendAllButNewest(const QFileInfoList& files, QFileInfoList& collected) {
    const qsizetype newest = newestIndex(files);
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (i != newest) collected.append(files[i]);
    }
}

// Whole days, rounded towards zero: 6 days and 23 hours give 6, still inside a 7-day limit. A file
// dated in the future gives zero or less and so counts as recent.
qint64 ageInDays(const QFileInfo& file, const QDateTime& now) {
    return modifiedAt(file).msecsTo(now) / DateTimeUtils::kMsecsPerDay;
}

// A corruption, its recovery and a reset each set a database aside within minutes; keeping
// only the newest would delete the damaged original the recovery kept for a technician.
void appendOldDeletedDatabases(QFileInfoList files, const QDateTime& now, QFileInfoList& collected) {
    std::stable_sort(files.begin(), files.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return modifiedAt(a) > modifiedAt(b);
    });
    // Starts past the newest three, which stay at any age. With ages of 0, 20, 30, 40 and 50 days,
    // the last two are collected; a fourth file of 6 days would stay.
    for (qsizetype i = kDeletedDatabasesKept; i < files.size(); ++i) {
        if (ageInDays(files[i], now) >= kRecentDeletedDatabaseDays) collected.append(files[i]);
    }
}

QFileInfoList temporaryBackupCopies() {
    QFileInfoList copies;
    QDirIterator it(getCustomTemporaryDirectory(), QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        // The iterator's filter lets links to files through, so they are dropped here.
        if (entry.isSymLink() || !entry.isFile()) continue;
        const QString suffix = entry.suffix().toLower();
        if ((suffix == QLatin1String("db") || suffix == QLatin1String("zip")) &&
            entry.fileName().contains(QLatin1String("backup"), Qt::CaseInsensitive)) {
            copies.append(entry);
        }
    }
    return copies;
}

// Keeps the largest restore point of the last days, which is the one worth going back to,
// and the newest of the others.
void appendOldRestorePoints(const QFileInfoList& points, const QDateTime& now,
                            QFileInfoList& collected) {
    // Stays -1 when no point is recent; every point then counts among the others and only the
    // newest survives. With 5 MB of 2 days, 3 MB of 1 day and 9 MB of 30 days, the first is the
    // largest recent one, the second the newest other, and the third is collected.
    qsizetype largestRecent = -1;
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (ageInDays(points[i], now) >= kRecentRestorePointDays) continue;
        if (largestRecent < 0 || points[i].size() > points[largestRecent].size()) largestRecent = i;
    }
    QFileInfoList others;
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (i != largestRecent) others.append(points[i]);
    }
    appendAllButNewest(others, collected);
}

// The base name ends at the first dot, so "oskel_db.db" and its journal "oskel_db.db-wal" both
// match "oskel_db", while "oskel_db_deletado_1.db" does not.
bool isLiveDatabase(const QFileInfo& file, const QString& liveBaseName) {
    return file.baseName() == liveBaseName;
}

}  // namespace rotinas_utils

void RotinasUtils::limparArquivosTemporarios(const std::function<void(const QString&)>& onStatus) {
    using namespace rotinas_utils;
    const auto report = [&onStatus](const QString& text) {
        if (onStatus) onStatus(text);
    };
    try {
        report(QStringLiteral("Limpando arquivos temporários..."));
        deleteTempFilesExcess();

        report(QStringLiteral("Verificando backups..."));
        // One reference time for all the rules, so a file cannot change age between them.
        const QDateTime now = QDateTime::currentDateTime();
        const QFileInfo database(SQFLiteHelper().getPath());
        const QString databaseFolder = database.absolutePath();

        QFileInfoList collected = temporaryBackupCopies();
        QFileInfoList deleted;
        QFileInfoList backups;
        for (const QFileInfo& file : filesIn(databaseFolder)) {
            const QString path = file.absoluteFilePath();
            // Tested first, so a path holding both words follows the rule for deleted databases.
            if (path.contains(QLatin1String("deletado"))) {
                deleted.append(file);
            } else if (path.contains(QLatin1String("backup"))) {
                backups.append(file);
            }
        }
        appendOldDeletedDatabases(deleted, now, collected);
        appendAllButNewest(backups, collected);
        appendOldRestorePoints(filesIn(databaseFolder + QLatin1Char('/') + kPastaPontosRestauracao),
                               now, collected);

        const QString liveBaseName = database.baseName();
        // Must come after every rule has added its files and before the total is taken, as the
        // progress texts count what is left.
        collected.removeIf([&](const QFileInfo& file) { return isLiveDatabase(file, liveBaseName); });

        const qsizetype total = collected.size();
        for (qsizetype i = 0; i < total; ++i) {
            report(QStringLiteral("Deletando arquivos temporários %1 de %2...").arg(i + 1).arg(total));
            QFile file(collected[i].absoluteFilePath());
            // A file that cannot be removed is logged and the loop goes on; an exception ends the
            // whole cleaning.
            if (!file.remove()) {
                qWarning().noquote() << "Não foi possível apagar" << file.fileName() << file.errorString();
            }
        }
    } catch (const std::exception& e) {
        qWarning().noquote() << "Limpeza de arquivos temporários interrompida:" << e.what();
    }
}
