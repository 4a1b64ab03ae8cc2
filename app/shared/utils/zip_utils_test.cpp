/*
 * Exercises the archive functions on real files, building some archives through ZipUtils and
 * others directly with libzip so that extraction also meets input the creators would not produce.
 * Inputs mostly sit under the fixture's folder(), and results are compared with paths under
 * temp(). Helpers write and read files, list entries and alter a declared size. Extractions that
 * do not inject a free-space function ask the real disk, so the successful ones need more than 1
 * GiB free there.
 */
#include "app/shared/utils/zip_utils.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>

#include <zip.h>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "testing/temp_folder.h"

namespace {

// Creates missing parent folders first. A failed ASSERT here leaves this helper only; the calling
// test goes on, with the failure recorded.
void writeText(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file that cannot be opened reads as empty, so absence has to be checked with QFile::exists.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Entry names and compression methods of an archive, read back with libzip.
QList<QPair<QString, int>> entriesOf(const QString& path) {
    // Stays empty when the archive cannot be opened, which a caller sees as a wrong entry count.
    QList<QPair<QString, int>> out;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, nullptr);
    if (!archive) return out;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(archive, zip_uint64_t(i), 0, &st);
        // st.name points into memory owned by the archive, so it is copied into a QString before
        // zip_discard.
        out.append({QString::fromUtf8(st.name), int(st.comp_method)});
    }
    zip_discard(archive);
    return out;
}

// An archive of the given entries, Deflate-compressed as our own backups are.
void writeArchive(const QString& path, const QList<QPair<const char*, QByteArray>>& entries) {
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    ASSERT_NE(archive, nullptr);
    for (const auto& [name, bytes] : entries) {
        // The buffer is not copied: bytes refers into entries, which outlives the zip_close below
        // where the data is read.
        zip_source_t* source = zip_source_buffer(archive, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8);
    }
    ASSERT_EQ(zip_close(archive), 0);
}

// Makes an entry declare another uncompressed size, in its local header and in the central
// directory, as a crafted archive does to slip past a size check.
void declararTamanho(const QString& path, const QByteArray& name, quint32 tamanho) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    // Zip fields are little-endian: the bytes 09 00 give 9. Going through uchar keeps bytes of
    // 0x80 and above from turning negative.
    const auto u16 = [&bytes](qsizetype at) { return quint16(uchar(bytes[at]) | (uchar(bytes[at + 1]) << 8)); };
    // Writes the lowest byte first, so 10 becomes 0A 00 00 00.
    const auto put32 = [&bytes](qsizetype at, quint32 v) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = char((v >> (8 * i)) & 0xff);
    };
    int patched = 0;
    // In a local header the name length is at offset 26, the uncompressed size at 22 and the name
    // at 30.
    for (qsizetype at = bytes.indexOf("PK\x03\x04"); at >= 0; at = bytes.indexOf("PK\x03\x04", at + 4))
        if (bytes.mid(at + 30, u16(at + 26)) == name) put32(at + 22, tamanho), ++patched;
    // The central directory record has the same fields at other offsets: name length at 28,
    // uncompressed size at 24, name at 46.
    for (qsizetype at = bytes.indexOf("PK\x01\x02"); at >= 0; at = bytes.indexOf("PK\x01\x02", at + 4))
        if (bytes.mid(at + 46, u16(at + 28)) == name) put32(at + 24, tamanho), ++patched;
    // One local header and one central record must match. Another count means the name is absent,
    // or that more than one header carries it.
    ASSERT_EQ(patched, 2);
    // Patching keeps the length, so writing from the start replaces the whole content without a
    // resize.
    file.seek(0);
    file.write(bytes);
}

}  // namespace

class ZipUtilsTest : public WorkingFolderTest {
protected:
    // Cleaned the same way as the paths ZipUtils returns, so the two can be compared as plain
    // strings.
    QString temp() const { return QDir::cleanPath(getCustomTemporaryDirectory()); }
};

TEST_F(ZipUtilsTest, CreateKeepsOrderAndBaseNamesAndReplacesAnOldArchive) {
    const QString a = folder().file(QStringLiteral("in/one/relatorio.txt"));
    const QString b = folder().file(QStringLiteral("in/two/vendas.csv"));
    writeText(a, QByteArray(5000, 'r'));
    writeText(b, "id;valor\n1;10,00\n");
    // Not a zip at all: creation has to replace it rather than try to open and extend it.
    writeText(temp() + QStringLiteral("/Logs.zip"), "old archive");

    // The files are passed as b then a, against both their creation order and their folders'
    // order, so sorting by path would be noticed.
    const QString zip = ZipUtils::create(QStringLiteral("Logs"), {b, a});
    EXPECT_EQ(zip, temp() + QStringLiteral("/Logs.zip"));
    const QList<QPair<QString, int>> entries = entriesOf(zip);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0], qMakePair(QStringLiteral("vendas.csv"), int(ZIP_CM_DEFLATE)));
    EXPECT_EQ(entries[1], qMakePair(QStringLiteral("relatorio.txt"), int(ZIP_CM_DEFLATE)));

    // With the source file gone, the comparison at the end rests on the archive's copy.
    QFile::remove(a);
    const QStringList extracted = ZipUtils::extract(zip);
    EXPECT_EQ(extracted, QStringList({temp() + QStringLiteral("/vendas.csv"), temp() + QStringLiteral("/relatorio.txt")}));
    EXPECT_EQ(readAll(extracted[1]), QByteArray(5000, 'r'));
}

// A second entry of a name taken would replace the first one's bytes unseen: it fails, naming
// the entry, and leaves no archive.
TEST_F(ZipUtilsTest, AnArchiveFromMemoryRefusesANameGivenTwice) {
    const QString caminho = temp() + QStringLiteral("/repetido.zip");
    // The folder and the first file are accepted; the third entry repeats the second's name and is
    // the one that must be named in the message.
    const QList<ZipUtils::EntradaZip> entradas{{QStringLiteral("pasta"), {}, true},
                                               {QStringLiteral("pasta/a.xml"), "primeiro"},
                                               {QStringLiteral("pasta/a.xml"), "segundo"}};
    try {
        ZipUtils::createFromMemory(caminho, entradas, QDateTime::currentDateTime());
        // Reached only if nothing was thrown. It does not stop the test, so the check for a
        // leftover archive still runs.
        ADD_FAILURE() << "no failure";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não foi possível criar o arquivo compactado. Arquivo: pasta/a.xml"));
    }
    EXPECT_FALSE(QFile::exists(caminho));
}

// Entries cut from one file share it while the archive is written: each must hold its own
// slice whatever the order it is read in, and a slice past the file's end must fail the
// archive rather than give a shorter entry.
TEST_F(ZipUtilsTest, EntriesFromSlicesOfOneFileHoldTheirOwnBytes) {
    const QString caminhoOrigem = temp() + QStringLiteral("/fatias.bin");
    // The offsets used below: "primeiro" is at 0 to 7, "segundo" at 9 to 15 and "terceiro" at 17
    // to 24, with separators at 8 and 16, 25 bytes in all.
    writeText(caminhoOrigem, "primeiro|segundo|terceiro");
    // One open device serves the first three cases, so its position carries over from one archive
    // to the next.
    const auto origem = std::make_shared<QFile>(caminhoOrigem);
    ASSERT_TRUE(origem->open(QIODevice::ReadOnly));
    // Leaves conteudo empty: with arquivo set, the bytes come from the slice.
    const auto fatia = [&origem](const char* nome, qint64 inicio, qint64 tamanho) {
        return ZipUtils::EntradaZip{QString::fromUtf8(nome), {}, false, origem, inicio, tamanho};
    };
    struct Caso {
        const char* nome;
        QList<ZipUtils::EntradaZip> entradas;
        QList<QPair<QString, QByteArray>> esperado;  // empty: the archive fails
    };
    // The out-of-order case forces seeks between entries. The slice of 9 bytes at 17 would end at
    // 26, one past the end, so its last read gets nothing. The last case uses a QFile that was
    // never opened, which is refused before a source is made for it.
    const QList<Caso> casos{
        {"read against the file's order",
         {fatia("c.xml", 17, 8), fatia("a.xml", 0, 8), fatia("b.xml", 9, 7)},
         {{QStringLiteral("c.xml"), "terceiro"}, {QStringLiteral("a.xml"), "primeiro"}, {QStringLiteral("b.xml"), "segundo"}}},
        {"an empty slice beside a whole one",
         {fatia("vazio.xml", 5, 0), fatia("tudo.xml", 0, 25)},
         {{QStringLiteral("vazio.xml"), ""}, {QStringLiteral("tudo.xml"), "primeiro|segundo|terceiro"}}},
        {"a slice past the file's end", {fatia("a.xml", 0, 8), fatia("longo.xml", 17, 9)}, {}},
        {"a file that is not open for reading",
         {ZipUtils::EntradaZip{QStringLiteral("a.xml"), {}, false, std::make_shared<QFile>(temp() + QStringLiteral("/nenhum.bin")), 0, 4}},
         {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The cases share this path, so a failing case must also get rid of the archive an earlier
        // case left there.
        const QString caminho = temp() + QStringLiteral("/fatias.zip");
        try {
            ZipUtils::createFromMemory(caminho, caso.entradas, QDateTime::currentDateTime());
            // Coming this far means the archive was made, which is wrong for a case that expects
            // no entries.
            ASSERT_FALSE(caso.esperado.isEmpty()) << "no failure";
        } catch (const AppException& e) {
            EXPECT_TRUE(caso.esperado.isEmpty()) << e.message().toStdString();
            EXPECT_FALSE(QFile::exists(caminho));
            continue;
        }
        const QString pasta = temp() + QStringLiteral("/fatias");
        // Clears what an earlier case extracted, so stale files cannot satisfy the comparisons.
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta);
        // The cap of 1 MiB is far above the 25 bytes involved and plays no part in the result.
        ZipUtils::extract(caminho, pasta, 1 << 20);
        for (const auto& [nome, bytes] : caso.esperado) EXPECT_EQ(readAll(pasta + u'/' + nome), bytes) << nome.toStdString();
    }
}

TEST_F(ZipUtilsTest, ATitleCannotPlaceTheArchiveOutsideTheTemporaryFolder) {
    const QString file = folder().file(QStringLiteral("a.txt"));
    writeText(file, "a");
    // The name climbs two folders. The check is on the folder the archive ends up in, leaving the
    // exact file name to SafeFileName.
    const QString zip = ZipUtils::create(QStringLiteral("../../fora"), {file});
    EXPECT_EQ(QFileInfo(zip).absolutePath(), temp());
    EXPECT_FALSE(QFile::exists(folder().file(QStringLiteral("fora.zip"))));
}

TEST_F(ZipUtilsTest, CreateWithDirectoryNamesEntriesAfterTheirFolder) {
    writeText(folder().file(QStringLiteral("logs/2025/01.txt")), "1");
    writeText(folder().file(QStringLiteral("logs/root.txt")), "2");
    writeText(folder().file(QStringLiteral("xml/nota.xml")), "<x/>");
    // The second folder is given with a closing slash on purpose: its entries must still start
    // with "xml/". Folders keep the order given, and files are sorted within each one.
    const QString zip = ZipUtils::createWithDirectory(
        {folder().file(QStringLiteral("logs")), folder().file(QStringLiteral("xml/"))}, QStringLiteral("pacote"));
    QStringList names;
    for (const auto& entry : entriesOf(zip)) names << entry.first;
    EXPECT_EQ(names, QStringList({QStringLiteral("logs/2025/01.txt"), QStringLiteral("logs/root.txt"),
                                  QStringLiteral("xml/nota.xml")}));
}

TEST_F(ZipUtilsTest, ExtractSkipsEntriesThatWouldLandOutsideTheTemporaryFolder) {
    // A hand-made archive, as a hostile sender would craft it.
    const QString crafted = folder().file(QStringLiteral("crafted.zip"));
    zip_t* archive = zip_open(QFile::encodeName(crafted).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    ASSERT_NE(archive, nullptr);
    // The first five names climb out by "..", start at the root, climb after entering a folder,
    // use a backslash or carry a drive letter. The last contains ".." but still resolves inside,
    // so it must be extracted as ok.txt.
    const char* names[] = {"../x.txt", "/tmp/oskel-absolute.txt", "pasta/../../y.txt", "..\\z.txt",
                           "C:/w.txt", "pasta/", "pasta/dentro.txt", "sub/../ok.txt"};
    static const char kContent[] = "conteudo";
    for (const char* name : names) {
        if (QByteArray(name).endsWith('/')) {
            zip_dir_add(archive, name, ZIP_FL_ENC_UTF_8);
        } else {
            // The size leaves out the terminating null, so the entry holds exactly the 8 bytes of
            // "conteudo".
            zip_source_t* source = zip_source_buffer(archive, kContent, sizeof kContent - 1, 0);
            zip_file_add(archive, name, source, ZIP_FL_ENC_UTF_8);
        }
    }
    ASSERT_EQ(zip_close(archive), 0);

    const QStringList written = ZipUtils::extract(crafted);
    // The "pasta/" entry is created on disk but not reported, since the list holds files only.
    EXPECT_EQ(written, QStringList({temp() + QStringLiteral("/pasta/dentro.txt"), temp() + QStringLiteral("/ok.txt")}));
    EXPECT_FALSE(QFile::exists(folder().file(QStringLiteral("x.txt"))));
    EXPECT_FALSE(QFile::exists(folder().file(QStringLiteral("y.txt"))));
    EXPECT_FALSE(QFile::exists(folder().file(QStringLiteral("z.txt"))));
    EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/oskel-absolute.txt")));
    EXPECT_EQ(readAll(temp() + QStringLiteral("/ok.txt")), QByteArray("conteudo"));
}

TEST_F(ZipUtilsTest, ExtractOfAFileThatIsNoArchiveFails) {
    const QString bogus = folder().file(QStringLiteral("bogus.zip"));
    // zip_open itself rejects this content, so the failure comes before any entry is looked at.
    writeText(bogus, "not a zip");
    EXPECT_THROW(ZipUtils::extract(bogus), AppException);
}

TEST_F(ZipUtilsTest, ExtractRefusesAnArchiveThatWouldLeaveLessThanOneGibibyteFree) {
    const QString zip = folder().file(QStringLiteral("grande.zip"));
    // The two entries declare 600 + 400 = 1000 bytes, the figure the free space below is set
    // around.
    writeArchive(zip, {{"a.txt", QByteArray(600, 'a')}, {"b.txt", QByteArray(400, 'b')}});
    // A highly compressed archive is judged by the sizes it declares, not by its own size.
    try {
        // The injected figure makes the outcome independent of the real disk: 999 above the
        // minimum would leave it one byte short.
        ZipUtils::extract(zip, [] { return ZipUtils::kEspacoLivreMinimo + 999; });
        FAIL();
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não há espaço livre suficiente no disco para extrair o arquivo compactado."));
    }
    EXPECT_FALSE(QFile::exists(temp() + QStringLiteral("/a.txt")));
    EXPECT_FALSE(QFile::exists(temp() + QStringLiteral("/b.txt")));

    // With 1000 above the minimum exactly the minimum remains, which is accepted.
    EXPECT_EQ(ZipUtils::extract(zip, [] { return ZipUtils::kEspacoLivreMinimo + 1000; }).size(), 2);
    EXPECT_EQ(readAll(temp() + QStringLiteral("/b.txt")), QByteArray(400, 'b'));
}

TEST_F(ZipUtilsTest, AnEntryInflatingPastItsDeclaredSizeFailsAndLeavesNoFileBehind) {
    const QString zip = folder().file(QStringLiteral("bomba.zip"));
    // The honest entry comes first, so it is written in full before the second fails and its
    // removal can be observed.
    writeArchive(zip, {{"primeiro.txt", QByteArray("conteudo")}, {"bomba.bin", QByteArray(1 << 20, '\0')}});
    // The entry now declares 10 bytes but inflates to 1 MiB, so the checks on declared sizes let
    // it through and the failure has to come while it is being read.
    declararTamanho(zip, "bomba.bin", 10);
    EXPECT_THROW(ZipUtils::extract(zip), AppException);
    EXPECT_FALSE(QFile::exists(temp() + QStringLiteral("/primeiro.txt")));
    EXPECT_FALSE(QFile::exists(temp() + QStringLiteral("/bomba.bin")));
}

// A capped extraction bounds the archive as a whole too: many entries each within the cap
// are no way around it.
TEST_F(ZipUtilsTest, ACappedExtractionRefusesEntriesThatTogetherPassTheCap) {
    const QString zip = folder().file(QStringLiteral("muitos.zip"));
    // The sizes 6 and 5 each fit a cap of 10, but their sum of 11 does not.
    writeArchive(zip, {{"a.txt", QByteArray(6, 'a')}, {"b.txt", QByteArray(5, 'b')}});
    const QString pasta = folder().file(QStringLiteral("destino"));
    ASSERT_TRUE(QDir().mkpath(pasta));
    EXPECT_THROW(ZipUtils::extract(zip, pasta, 10), AppException);
    // The sum is refused before the first file is opened, so nothing needs cleaning up.
    EXPECT_TRUE(QDir(pasta).isEmpty());
    // The cap is inclusive: a total of exactly 11 passes.
    EXPECT_EQ(ZipUtils::extract(zip, pasta, 11).size(), 2);
}
