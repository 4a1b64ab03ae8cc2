#include "pkg_utils/utils/working_folder.h"

#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>
#include <cstring>

namespace {

QMutex& folderMutex() {
    static QMutex mutex;
    return mutex;
}

QString& currentFolder() {
    static QString folder;
    return folder;
}

QString resolveDefault() {
    const QString fromEnvironment = qEnvironmentVariable(WorkingFolder::kEnvironmentVariable);
    if (!fromEnvironment.trimmed().isEmpty()) return fromEnvironment;
    QString location = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (location.isEmpty()) location = QDir::homePath() + QStringLiteral("/.oskel");
    return location;
}

}  // namespace

namespace WorkingFolder {

QString path() {
    QMutexLocker lock(&folderMutex());
    QString& folder = currentFolder();
    if (folder.isEmpty()) folder = QDir::cleanPath(resolveDefault());
    QDir().mkpath(folder);
    return folder;
}

void setPath(const QString& folder) {
    QMutexLocker lock(&folderMutex());
    currentFolder() = QDir::cleanPath(folder);
}

void applyCommandLine(int argc, char** argv) {
    const std::size_t optionLength = std::strlen(kCommandLineOption);
    for (int i = 1; i < argc; ++i) {
        const char* argument = argv[i];
        if (std::strcmp(argument, kCommandLineOption) == 0 && i + 1 < argc) {
            setPath(QString::fromLocal8Bit(argv[i + 1]));
            return;
        }
        if (std::strncmp(argument, kCommandLineOption, optionLength) == 0 &&
            argument[optionLength] == '=') {
            setPath(QString::fromLocal8Bit(argument + optionLength + 1));
            return;
        }
    }
}

}  // namespace WorkingFolder
