#include "testing/temp_folder.h"

#include <QDir>

#include "pkg_utils/utils/working_folder.h"

TempFolder::TempFolder() : dir_(QDir::tempPath() + QStringLiteral("/oskel-test-XXXXXX")) {
    dir_.setAutoRemove(true);
    path_ = dir_.path();
}

QString TempFolder::file(const QString& relative) const { return path_ + QLatin1Char('/') + relative; }

void WorkingFolderTest::SetUp() {
    previous_ = WorkingFolder::path();
    WorkingFolder::setPath(folder_.path());
}

void WorkingFolderTest::TearDown() { WorkingFolder::setPath(previous_); }
