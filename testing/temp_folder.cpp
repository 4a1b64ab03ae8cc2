/*
 * Makes a self-deleting folder under the system's temporary path and, for the fixture, swaps the
 * application's working folder to it for the length of a test.
 */
#include "testing/temp_folder.h"

#include <QFile>

#include <QDir>

#include "pkg_utils/utils/working_folder.h"

TempFolder::TempFolder() : dir_(QDir::tempPath() + QStringLiteral("/oskel-test-XXXXXX")) {
    dir_.setAutoRemove(true);
    path_ = dir_.path();
}

QString TempFolder::file(const QString& relative) const { return path_ + QLatin1Char('/') + relative; }

QString TempFolder::write(const QString& relative, const QByteArray& bytes) const {
    const QString path = file(relative);
    QFile out(path);
    // A failure is recorded without throwing, and the path is still returned.
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        ADD_FAILURE() << "cannot write " << path.toStdString();
    return path;
}

void WorkingFolderTest::SetUp() {
    // Must be read before setPath replaces it, since TearDown restores this value.
    previous_ = WorkingFolder::path();
    WorkingFolder::setPath(folder_.path());
}

void WorkingFolderTest::TearDown() { WorkingFolder::setPath(previous_); }
