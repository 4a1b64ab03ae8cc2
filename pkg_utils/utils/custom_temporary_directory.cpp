/*
 * Creates the temporary folder on demand and prunes it by file age. Pruning gets the folder from
 * the same getter, so on a first run it creates an empty folder and finds nothing to delete, and a
 * failure to create it ends the pruning with AppException. The clock is read once, before the
 * walk, so all files are measured against the same instant.
 */
#include "pkg_utils/utils/custom_temporary_directory.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/date_time_utils.h"
#include "pkg_utils/utils/working_folder.h"

namespace custom_temporary_directory {

constexpr qint64 kMaxAgeDays = 30;

}  // namespace custom_temporary_directory

QString getCustomTemporaryDirectory() {
    const QString path = WorkingFolder::path() + QStringLiteral("/temp/");
    if (!QDir().mkpath(path)) {
        throw AppException(QStringLiteral("Não foi possível obter o diretório temporário personalizado."));
    }
    return path;
}

void deleteTempFilesExcess() {
    using namespace custom_temporary_directory;
    const QDateTime now = QDateTime::currentDateTime();
    const QString folder = getCustomTemporaryDirectory();
    // Without FollowSymlinks the walk never enters a linked folder.
    QDirIterator it(folder, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        if (entry.isSymLink() || !entry.isFile()) continue;
        const QDateTime modified = entry.lastModified();
        if (!modified.isValid()) {
            throw AppException(QStringLiteral("Não foi possível ler a data do arquivo ") +
                               entry.absoluteFilePath());
        }
        // The integer division drops the part day: 29 days and 23 hours count as 29 and stay, 30
        // days exactly go. A time in the future gives zero or less and stays.
        if (modified.msecsTo(now) / DateTimeUtils::kMsecsPerDay < kMaxAgeDays) continue;
        // Another pruning may have got there first; a file that will not go is left for the
        // next start.
        if (QFile::exists(entry.absoluteFilePath())) QFile::remove(entry.absoluteFilePath());
    }
}
