/*
 * Checks that the fixture redirects the working folder to an empty one and that a temporary folder
 * goes with its object.
 */
#include "testing/temp_folder.h"

#include <QDir>
#include <QFile>

#include "pkg_utils/utils/working_folder.h"

using WorkingFolderFixture = WorkingFolderTest;

TEST_F(WorkingFolderFixture, PointsTheWorkingFolderAtAFreshFolderOfItsOwn) {
    EXPECT_EQ(WorkingFolder::path(), QDir::cleanPath(folder().path()));
    EXPECT_TRUE(QDir(folder().path()).isEmpty());
}

TEST(TempFolder, IsRemovedWhenTheTestEnds) {
    QString kept;
    {
        TempFolder folder;
        // A copy, since the folder's own string dies with the scope.
        kept = folder.path();
        QFile file(folder.file(QStringLiteral("a.txt")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(QDir(kept).exists());
}
