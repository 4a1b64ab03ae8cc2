/*
 * Checks the file, folder and file-list helpers, for the most part against real files in a
 * temporary folder that the test makes for itself. Small functions at the top write a file with a
 * chosen modification time, read one back whole and cut paths down to names, so expectations do
 * not depend on where the folder lies. The name rules are tested on plain strings with no file
 * behind them.
 */
#include "app/shared/extensions/file_extension.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "app/shared/extensions/directory_extension.h"
#include "app/shared/extensions/file_system_entity_extension.h"
#include "app/shared/extensions/list_file_extension.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/temp_folder.h"

namespace file_extension_test {

// Fatal assertions need a function that returns void, and they end only this helper, not the test
// that called it.
void writeFile(const QString& path, const QByteArray& bytes,
               const QDateTime& modified = QDateTime()) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    // Closing first writes out the buffered bytes, so no later write can replace the modification
    // time set below.
    file.close();
    if (modified.isValid()) {
        // The time can be set only on an open file, and ReadWrite keeps the content where
        // WriteOnly alone would empty it.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
}

// A file that cannot be opened reads as empty, which cannot pass for the megabytes the copy test
// expects.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList names(const QStringList& paths) {
    QStringList out;
    for (const QString& p : paths) out << FileSystemEntityExtension::lastComponent(p);
    return out;
}

TEST(FileExtension, CopyFromOtherFileReplacesTheWholeContent) {
    TempFolder folder;
    // The size is three full 1 MiB blocks of the copy plus a last one of 17 bytes, so both full
    // and short reads are exercised.
    QByteArray big(3 * 1024 * 1024 + 17, '\0');
    for (int i = 0; i < big.size(); ++i) big[i] = char(i * 31);
    writeFile(folder.file("origem.db"), big);
    // The old target is longer than the source, 5 MiB against about 3, so bytes left over from it
    // would break the comparison.
    writeFile(folder.file("destino.db"), QByteArray(5 * 1024 * 1024, 'x'));

    FileExtension::copyFromOtherFile(folder.file("destino.db"), folder.file("origem.db"));
    EXPECT_EQ(readFile(folder.file("destino.db")), big);

    FileExtension::copyFromOtherFile(folder.file("novo.db"), folder.file("origem.db"));
    EXPECT_EQ(readFile(folder.file("novo.db")), big);

    EXPECT_THROW(FileExtension::copyFromOtherFile(folder.file("x.db"), folder.file("falta.db")),
                 AppException);
    // A failed read must not have created or emptied the target.
    EXPECT_FALSE(QFile::exists(folder.file("x.db")));
    // The folder "sem" does not exist, and the copy reports that instead of creating it.
    EXPECT_THROW(FileExtension::copyFromOtherFile(folder.file("sem/pasta.db"), folder.file("origem.db")),
                 AppException);
}

TEST(FileExtension, DaysSinceLastModifiedCutsTowardZero) {
    TempFolder folder;
    // One fixed moment serves both the file times and the calls, so the time the test takes cannot
    // change the day counts.
    const QDateTime now = QDateTime::currentDateTime();
    // An age of 2 days and 23 hours must give 2, where rounding would give 3.
    writeFile(folder.file("a.log"), "a", now.addSecs(-(2 * 86400 + 23 * 3600)));
    writeFile(folder.file("b.log"), "b", now.addSecs(-3600));
    EXPECT_EQ(FileExtension::daysSinceLastModified(folder.file("a.log"), now), 2);
    EXPECT_EQ(FileExtension::daysSinceLastModified(folder.file("b.log"), now), 0);
    EXPECT_THROW(FileExtension::daysSinceLastModified(folder.file("c.log"), now), AppException);
}

TEST(FileExtension, NameWithoutExtension) {
    // The dot in the folder of "/a.b/c" must not cut the name, and ".config" has nothing before
    // its first dot.
    const std::pair<const char*, const char*> cases[] = {
        {"C:/dados/arquivo.tar.gz", "arquivo"},
        {"arquivo", "arquivo"},
        {"/tmp/.config", ""},
        // A backslash is not a separator for this one.
        {"C:\\dados\\arquivo.db", "C:\\dados\\arquivo"},
        {"/a.b/c", "c"}};
    for (const auto& [path, expected] : cases) {
        EXPECT_EQ(FileExtension::nameWithoutExtension(QString::fromLatin1(path)),
                  QString::fromLatin1(expected))
            << path;
    }
}

TEST(FileSystemEntityExtension, ExtensionAndNameTests) {
    using namespace FileSystemEntityExtension;
    EXPECT_TRUE(isOfExtension(QStringLiteral("/tmp/backup_1.db"), QStringLiteral(".DB")));
    // A name that only starts with a dot has no extension, so ".db" is not a .db file.
    EXPECT_FALSE(isOfExtension(QStringLiteral("/tmp/.db"), QStringLiteral(".db")));
    EXPECT_TRUE(isOfExtension(QStringLiteral("C:\\temp\\x.tar.ZIP"), QStringLiteral(".zip")));
    // Only the last extension counts: "x.tar.gz" is .gz, not .tar.
    EXPECT_FALSE(isOfExtension(QStringLiteral("/tmp/x.tar.gz"), QStringLiteral(".tar")));
    EXPECT_FALSE(isOfExtension(QStringLiteral("/pasta.db/arquivo"), QStringLiteral(".db")));
    EXPECT_TRUE(isOfExtension(QStringLiteral("/pasta/arquivo"), QString()));

    EXPECT_TRUE(nameContains(QStringLiteral("/tmp/Backup_2.db"), QStringLiteral("backup")));
    // The fragment is sought in the last component alone, so a folder named "backup" does not
    // match.
    EXPECT_FALSE(nameContains(QStringLiteral("/backup/dados.db"), QStringLiteral("backup")));
    EXPECT_TRUE(nameContains(QStringLiteral("C:\\backup\\BACKUP.db"), QStringLiteral("backup")));
    EXPECT_EQ(lastComponent(QStringLiteral("/tmp/pasta/")), QStringLiteral("pasta"));
}

TEST(ListFileExtension, MostRecentAndBiggestPreferTheFirstOfEquals) {
    TempFolder folder;
    // Files a and b tie in both date and size, while c is older and smaller.
    const QDateTime when = QDateTime::currentDateTime().addDays(-1);
    writeFile(folder.file("a"), "12345", when);
    writeFile(folder.file("b"), "12345", when);
    writeFile(folder.file("c"), "1", when.addSecs(-60));
    // The loser c comes first, so taking the first entry would fail, and b after a shows which of
    // two equals wins.
    const QStringList files{folder.file("c"), folder.file("a"), folder.file("b")};
    EXPECT_EQ(ListFileExtension::mostRecent(files), folder.file("a"));
    EXPECT_EQ(ListFileExtension::biggest(files), folder.file("a"));
    EXPECT_TRUE(ListFileExtension::mostRecent({}).isNull());
    EXPECT_TRUE(ListFileExtension::biggest({}).isNull());

    // One byte bigger and a minute newer, d must win both searches even from the last place.
    writeFile(folder.file("d"), "123456", when.addSecs(60));
    EXPECT_EQ(ListFileExtension::mostRecent(files + QStringList{folder.file("d")}), folder.file("d"));
    EXPECT_EQ(ListFileExtension::biggest(files + QStringList{folder.file("d")}), folder.file("d"));
    // A missing file must raise an error and not pass as one of size zero.
    EXPECT_THROW(ListFileExtension::biggest({folder.file("falta")}), AppException);
}

TEST(DirectoryExtension, BuscarArquivosFiltersByExtensionThenName) {
    TempFolder folder;
    writeFile(folder.file("backup_1.zip"), "z");
    writeFile(folder.file("Backup_2.db"), "d");
    writeFile(folder.file("dados.db"), "d");
    // This folder matches both the extension and the fragment, so only the regular-file check
    // keeps it out.
    ASSERT_TRUE(QDir(folder.path()).mkpath("backup_3.db"));
    ASSERT_TRUE(QDir(folder.path()).mkpath("sub"));
    writeFile(folder.file("sub/backup_4.db"), "d");

    using DirectoryExtension::buscarArquivos;
    const QStringList exts{QStringLiteral(".db"), QStringLiteral(".zip")};
    const QStringList found = buscarArquivos(folder.path(), exts, QStringLiteral("backup"));
    // Every .db before every .zip; the folder named like a backup is no file.
    ASSERT_EQ(found.size(), 3);
    EXPECT_EQ(found.mid(0, 2).size(), 2);
    // The order of files within one extension is whatever the walk gives, so these two are looked
    // up and not compared by position.
    EXPECT_TRUE(names(found.mid(0, 2)).contains(QStringLiteral("Backup_2.db")));
    EXPECT_TRUE(names(found.mid(0, 2)).contains(QStringLiteral("backup_4.db")));
    EXPECT_EQ(names(found).last(), QStringLiteral("backup_1.zip"));

    QStringList all = names(buscarArquivos(folder.path()));
    // Sorted because the walk promises no order; the comparison is by character code, which puts
    // "Backup_2.db" before the lower-case names.
    all.sort();
    EXPECT_EQ(all, (QStringList{"Backup_2.db", "backup_1.zip", "backup_4.db", "dados.db"}));

    // With no extensions the name filter works alone, and the upper-case fragment must still find
    // "dados.db".
    QStringList onlyName = names(buscarArquivos(folder.path(), {}, QStringLiteral("DADOS")));
    EXPECT_EQ(onlyName, QStringList{"dados.db"});

    QStringList onlyZip = names(buscarArquivos(folder.path(), {QStringLiteral(".zip")}));
    EXPECT_EQ(onlyZip, QStringList{"backup_1.zip"});

    EXPECT_TRUE(buscarArquivos(folder.file("falta"), exts, QStringLiteral("backup")).isEmpty());
}

}  // namespace file_extension_test
