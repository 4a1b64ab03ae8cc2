/*
 * Runs the folder getter and the pruning against real files in a working folder supplied by the
 * fixture. Files are given a past modification time on disk, then the pruning runs, and the tests
 * look at what is left. Age, depth, hidden names, empty folders and links are covered.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include "pkg_utils/utils/custom_temporary_directory.h"
#include "testing/temp_folder.h"

namespace {

class CustomTemporaryDirectoryTest : public WorkingFolderTest {
protected:
    // A file under the temporary folder last modified `age` ago.
    static void writeAged(const QString& path, qint64 ageSeconds) {
        // A failed ASSERT in this helper only leaves the helper; the calling test carries on.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
        // The byte must reach the file before its time is set: a buffered write sent later, at
        // close, would stamp the file with the present time.
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                     QFileDevice::FileModificationTime));
    }
};

constexpr qint64 kDay = 24 * 60 * 60;

TEST_F(CustomTemporaryDirectoryTest, IsCreatedOnFirstUseAndKeepsItsPath) {
    const QString expected = folder().file(QStringLiteral("temp/"));
    ASSERT_FALSE(QDir(expected).exists());
    EXPECT_EQ(getCustomTemporaryDirectory(), expected);
    EXPECT_TRUE(QDir(expected).exists());
    EXPECT_EQ(getCustomTemporaryDirectory(), expected);
}

TEST_F(CustomTemporaryDirectoryTest, DeletesFilesOfThirtyDaysAtAnyDepthAndNoFolder) {
    const QString temp = getCustomTemporaryDirectory();
    // The limit lies between quase.pdf, one hour short of 30 days, and trinta.pdf, which is 30
    // days old when written and only grows older before the pruning reads the clock.
    const struct {
        const char* name;
        qint64 ageSeconds;
        bool kept;
    } files[] = {
        {"recente.pdf", 60, true},
        {"quase.pdf", 29 * kDay + 23 * 3600, true},
        {"trinta.pdf", 30 * kDay, false},
        {"antigo.zip", 90 * kDay, false},
        {"sub/pasta/antigo.xml", 45 * kDay, false},
        {"sub/novo.xml", kDay, true},
        {".oculto", 40 * kDay, false},
    };
    for (const auto& f : files) writeAged(temp + QString::fromLatin1(f.name), f.ageSeconds);
    ASSERT_TRUE(QDir().mkpath(temp + QStringLiteral("vazia")));

    deleteTempFilesExcess();

    for (const auto& f : files) {
        EXPECT_EQ(QFile::exists(temp + QString::fromLatin1(f.name)), f.kept) << f.name;
    }
    EXPECT_TRUE(QDir(temp + QStringLiteral("vazia")).exists());
    EXPECT_TRUE(QDir(temp + QStringLiteral("sub/pasta")).exists());
}

TEST_F(CustomTemporaryDirectoryTest, NeverReachesThroughALinkedFolder) {
    const QString temp = getCustomTemporaryDirectory();
    const QString outside = folder().file(QStringLiteral("fora"));
    // At 60 days this file is well past the limit, so only the link keeps it from being deleted.
    writeAged(outside + QStringLiteral("/antigo.db"), 60 * kDay);
    ASSERT_TRUE(QFile::link(outside, temp + QStringLiteral("atalho")));
    deleteTempFilesExcess();
    EXPECT_TRUE(QFile::exists(outside + QStringLiteral("/antigo.db")));
}

}  // namespace
