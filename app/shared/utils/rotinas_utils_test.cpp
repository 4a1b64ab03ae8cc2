/*
 * Runs the cleaning on real files whose sizes and modification times are set by hand, then checks
 * which of them still exist and, in some tests, which progress texts were reported. Most tests
 * share a fixture that supplies the folders, the aged files and the run. The last one sets up its
 * own working folder, because the folder's name is what it tests.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include "app/shared/sqflite/sqflite_helper.h"
#include "app/shared/utils/rotinas_utils.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "pkg_utils/utils/working_folder.h"
#include "testing/temp_folder.h"

namespace {

// In seconds, the unit writeAged() takes.
constexpr qint64 kDay = 24 * 60 * 60;
constexpr qint64 kMegabyte = 1024 * 1024;

class RotinasUtilsTest : public WorkingFolderTest {
protected:
    QString databaseFolder() const { return QFileInfo(SQFLiteHelper().getPath()).absolutePath(); }
    QString restorePointFolder() const {
        return databaseFolder() + QStringLiteral("/backup_ativacao_cloud");
    }
    // Creates missing folders as well, so a test may name a file in a subfolder.
    static void writeAged(const QString& path, qint64 ageSeconds, qint64 size = 1) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Gives the file its size without writing content, which keeps files of several megabytes
        // cheap.
        ASSERT_TRUE(file.resize(size));
        ASSERT_TRUE(file.flush());
        // Set last, because changing the size or content afterwards would move the modification
        // time back to now.
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                     QFileDevice::FileModificationTime));
    }
    static QStringList run() {
        QStringList texts;
        RotinasUtils::limparArquivosTemporarios([&texts](const QString& text) { texts << text; });
        return texts;
    }
};

// The three deleted databases are within the newest three. Of the backups aged 30, 1 and 10 days
// only the one of 1 day stays, although another has a later date in its name: the modification
// time decides. "notas.txt" holds neither word, and the database folder is not searched in depth,
// so "sub/backup_antigo.db" stays too.
TEST_F(RotinasUtilsTest, KeepsTheDeletedDatabasesOfTheWeekAndTheNewestBackup) {
    const QString db = databaseFolder() + QLatin1Char('/');
    writeAged(db + QStringLiteral("oskel_db.db"), 5 * kDay);
    writeAged(db + QStringLiteral("oskel_db_deletado_20240101_100000.db"), 3 * kDay);
    writeAged(db + QStringLiteral("oskel_db_deletado_20240102_100000.db"), 2 * kDay);
    writeAged(db + QStringLiteral("oskel_db_deletado_20240103_100000.db"), 1 * kDay);
    writeAged(db + QStringLiteral("backup_20240101_120000.db"), 30 * kDay);
    writeAged(db + QStringLiteral("backup_20240102_120000.db"), 1 * kDay);
    writeAged(db + QStringLiteral("backup_20240103_120000.db"), 10 * kDay);
    writeAged(db + QStringLiteral("notas.txt"), 90 * kDay);
    writeAged(db + QStringLiteral("sub/backup_antigo.db"), 90 * kDay);

    const QStringList texts = run();

    const std::pair<const char*, bool> expected[] = {
        {"oskel_db.db", true},
        {"oskel_db_deletado_20240101_100000.db", true},
        {"oskel_db_deletado_20240102_100000.db", true},
        {"oskel_db_deletado_20240103_100000.db", true},
        {"backup_20240101_120000.db", false},
        {"backup_20240102_120000.db", true},
        {"backup_20240103_120000.db", false},
        {"notas.txt", true},
        {"sub/backup_antigo.db", true},
    };
    for (const auto& [name, kept] : expected) {
        EXPECT_EQ(QFile::exists(db + QString::fromLatin1(name)), kept) << name;
    }
    // Two backups go, hence a total of 2. The comparison also fixes the order of the texts.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Limpando arquivos temporários..."),
                                  QStringLiteral("Verificando backups..."),
                                  QStringLiteral("Deletando arquivos temporários 1 de 2..."),
                                  QStringLiteral("Deletando arquivos temporários 2 de 2...")}));
}

// Ages in minutes of the databases set aside, newest first; which of them stay.
TEST_F(RotinasUtilsTest, DeletedDatabasesKeepTheNewestThreeWhateverTheirAgeAndAllOfTheWeek) {
    constexpr qint64 kMinute = 60;
    struct Case {
        const char* name;
        std::vector<std::pair<qint64, bool>> agesAndKept;
    };
    // The limits meet in the fourth file: in the busy week it is 6 days old and stays, in the next
    // case it is 40 days old and goes. With three files or fewer the age is not even looked at.
    const Case cases[] = {
        {"corruption, recovery and reset within minutes, older ones long gone",
         {{1 * kMinute, true}, {2 * kMinute, true}, {3 * kMinute, true}}},
        {"a busy week keeps every one of it",
         {{1 * kMinute, true}, {1 * kDay, true}, {3 * kDay, true}, {6 * kDay, true}}},
        {"old ones beyond the newest three go",
         {{2 * kMinute, true}, {20 * kDay, true}, {30 * kDay, true}, {40 * kDay, false}, {50 * kDay, false}}},
        {"a lone old one stays", {{400 * kDay, true}}},
    };
    const QString db = databaseFolder() + QLatin1Char('/');
    for (const Case& c : cases) {
        // Clears the files of the case before, which would otherwise take places among the newest
        // three. writeAged() creates the folder again.
        QDir(databaseFolder()).removeRecursively();
        QStringList names;
        // Names alternate between the two forms; both contain "deletado", so they are ranked
        // together in one list.
        for (std::size_t i = 0; i < c.agesAndKept.size(); ++i) {
            // The recovery's damaged original and the reset's database are both set aside.
            const QString name = (i % 2 ? QStringLiteral("oskel_db_corrompido_deletado_%1.db")
                                        : QStringLiteral("oskel_db_deletado_%1.db"))
                                     .arg(i);
            writeAged(db + name, c.agesAndKept[i].first);
            names << name;
        }
        run();
        for (std::size_t i = 0; i < c.agesAndKept.size(); ++i)
            EXPECT_EQ(QFile::exists(db + names[qsizetype(i)]), c.agesAndKept[i].second) << c.name << " " << i;
    }
}

// Point a, with 5 MB, is the largest of the last 10 days, and b is the newest of the rest. Point c
// is larger than both, but its 30 days keep it out of the comparison by size, and d is older
// still.
TEST_F(RotinasUtilsTest, KeepsTheLargestRecentRestorePointAndTheNewestOfTheOthers) {
    const QString points = restorePointFolder() + QLatin1Char('/');
    writeAged(points + QStringLiteral("ponto_restauracao_a.db"), 2 * kDay, 5 * kMegabyte);
    writeAged(points + QStringLiteral("ponto_restauracao_b.db"), 1 * kDay, 3 * kMegabyte);
    writeAged(points + QStringLiteral("ponto_restauracao_c.db"), 30 * kDay, 9 * kMegabyte);
    writeAged(points + QStringLiteral("ponto_restauracao_d.db"), 40 * kDay, 1);
    run();
    EXPECT_TRUE(QFile::exists(points + QStringLiteral("ponto_restauracao_a.db")));
    EXPECT_TRUE(QFile::exists(points + QStringLiteral("ponto_restauracao_b.db")));
    EXPECT_FALSE(QFile::exists(points + QStringLiteral("ponto_restauracao_c.db")));
    EXPECT_FALSE(QFile::exists(points + QStringLiteral("ponto_restauracao_d.db")));
}

// With ages of 20, 15 and 40 days no point is recent, so the 9 MB of a earn it nothing and b stays
// as the newest.
TEST_F(RotinasUtilsTest, OldRestorePointsOnlyKeepTheNewest) {
    const QString points = restorePointFolder() + QLatin1Char('/');
    writeAged(points + QStringLiteral("ponto_restauracao_a.db"), 20 * kDay, 9 * kMegabyte);
    writeAged(points + QStringLiteral("ponto_restauracao_b.db"), 15 * kDay, 1);
    writeAged(points + QStringLiteral("ponto_restauracao_c.db"), 40 * kDay, 1);
    run();
    EXPECT_FALSE(QFile::exists(points + QStringLiteral("ponto_restauracao_a.db")));
    EXPECT_TRUE(QFile::exists(points + QStringLiteral("ponto_restauracao_b.db")));
    EXPECT_FALSE(QFile::exists(points + QStringLiteral("ponto_restauracao_c.db")));
}

// Both conditions are needed: "relatorio.zip" lacks the word and "backup.txt" has another suffix,
// so they stay. "exportacao/Backup_Loja.DB" goes, which shows that subfolders are searched and
// that case does not matter in the word or the suffix.
TEST_F(RotinasUtilsTest, TemporaryBackupCopiesGoWhateverTheirAge) {
    const QString temp = getCustomTemporaryDirectory();
    const std::pair<const char*, bool> files[] = {
        {"backup_20240101_120000.zip", false},
        {"exportacao/Backup_Loja.DB", false},
        {"relatorio.zip", true},
        {"backup.txt", true},
        {"vendas.pdf", true},
    };
    // One minute old, so no limit of days could explain a deletion.
    for (const auto& [name, kept] : files) writeAged(temp + QString::fromLatin1(name), 60);
    run();
    for (const auto& [name, kept] : files) {
        EXPECT_EQ(QFile::exists(temp + QString::fromLatin1(name)), kept) << name;
    }
}

// The live database matches no rule here, so the list is empty and the deletion loop reports
// nothing.
TEST_F(RotinasUtilsTest, NothingToDeleteReportsOnlyTheFirstTwoSteps) {
    writeAged(databaseFolder() + QStringLiteral("/oskel_db.db"), kDay);
    EXPECT_EQ(run(), (QStringList{QStringLiteral("Limpando arquivos temporários..."),
                                  QStringLiteral("Verificando backups...")}));
}

// A working folder whose own path says "backup" makes every file beside the database a
// backup; the live database and its journal must still stay.
TEST(RotinasUtilsLiveDatabaseTest, TheLiveDatabaseIsNeverDeleted) {
    TempFolder root;
    // Without the fixture, this test must put the working folder back itself at the end.
    const QString previous = WorkingFolder::path();
    // Must come before the database path is asked for, so that the path lies in the new folder.
    WorkingFolder::setPath(root.file(QStringLiteral("backup_area")));
    const QString db = QFileInfo(SQFLiteHelper().getPath()).absolutePath() + QLatin1Char('/');
    // "copia.db" is the newest and escapes as such. The other two, 30 days old, are collected as
    // backups and stay only because their base name is that of the live database.
    for (const auto& [name, age] : {std::pair{"oskel_db.db", 30 * kDay},
                                    std::pair{"oskel_db.db-wal", 30 * kDay},
                                    std::pair{"copia.db", kDay}}) {
        QFile file(db + QString::fromLatin1(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-age),
                                     QFileDevice::FileModificationTime));
    }
    // An empty callback is allowed; the cleaning then runs without reporting.
    RotinasUtils::limparArquivosTemporarios({});
    EXPECT_TRUE(QFile::exists(db + QStringLiteral("oskel_db.db")));
    EXPECT_TRUE(QFile::exists(db + QStringLiteral("oskel_db.db-wal")));
    EXPECT_TRUE(QFile::exists(db + QStringLiteral("copia.db")));
    WorkingFolder::setPath(previous);
}

}  // namespace
