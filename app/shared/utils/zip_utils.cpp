/*
 * Builds zip archives with libzip, from files on disk or from entries held in memory, and extracts
 * archives into a folder. The path-based creators turn their input into pairs of entry name and
 * file for one shared writer, while the in-memory creator feeds libzip from byte buffers or slices
 * of an open file. libzip reads those sources when the archive is closed, so what they point at
 * must stay alive until then. Extraction takes two passes: the first resolves targets and adds up
 * declared sizes, the second inflates the files once the size cap and the free space have been
 * checked.
 */
#include "app/shared/utils/zip_utils.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <limits>
#include <memory>

#include <zip.h>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "pkg_utils/utils/safe_file_name.h"

namespace zip_utils {
namespace {

// Lets a unique_ptr close an entry's read handle on each way out of the extraction loop, the throw
// in falhar included.
struct ZipFileClose { void operator()(zip_file_t* f) const { zip_fclose(f); } };

const QString kCreateFailure = QStringLiteral("Não foi possível criar o arquivo compactado.");

QString temporaryFolder() { return QDir::cleanPath(getCustomTemporaryDirectory()); }

QString archivePath(const QString& folder, const QString& name) {
    return QDir::cleanPath(folder) + QLatin1Char('/') + SafeFileName::of(name) + QStringLiteral(".zip");
}

// Writes entries (archive name → file on disk) into a fresh archive at path.
QString writeArchive(const QString& path, const QList<QPair<QString, QString>>& entries) {
    QFile::remove(path);
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) throw AppException(kCreateFailure);
    for (const auto& [entryName, file] : entries) {
        // Start 0 and length -1 mean the whole file. Its data is read in zip_close, so the file
        // must still be there at that point.
        zip_source_t* source = zip_source_file(archive, QFile::encodeName(file).constData(), 0, -1);
        const zip_int64_t index =
            source ? zip_file_add(archive, entryName.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // The archive takes over a source only when zip_file_add succeeds. A rejected one must
            // be freed here, while freeing an accepted one would release it twice.
            if (source) zip_source_free(source);
            zip_discard(archive);
            throw AppException(kCreateFailure + QStringLiteral(" Arquivo: ") + file);
        }
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
    }
    // A failed zip_close leaves the handle open, so it still has to be discarded.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        QFile::remove(path);
        throw AppException(kCreateFailure);
    }
    return path;
}

// The target of an entry inside root, or a null text when the entry would escape it.
QString targetInside(const QString& root, QString entryName) {
    // Archives made on Windows may separate folders with backslashes.
    entryName.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Absolute names such as "/tmp/a.txt" and drive names such as "C:/w.txt" are turned away
    // before being joined to root, where they would look like relative paths.
    if (entryName.startsWith(QLatin1Char('/')) || (entryName.size() > 1 && entryName[1] == QLatin1Char(':')))
        return {};
    // cleanPath resolves the ".." parts: with root "/t", "sub/../ok.txt" becomes "/t/ok.txt" and
    // passes, while "pasta/../../y.txt" becomes "/y.txt" and fails the prefix test.
    const QString target = QDir::cleanPath(root + QLatin1Char('/') + entryName);
    // The slash belongs to the test: "../ab/x" under root "/t/a" gives "/t/ab/x", which starts
    // with "/t/a" but not with "/t/a/". Root must already be a clean path without a closing slash.
    if (!target.startsWith(root + QLatin1Char('/'))) return {};
    return target;
}

// A zip source of `tamanho` bytes at `inicio` of a file open for all the archive's entries:
// libzip's own file source would open and seek the file anew per entry.
struct Fatia {
    // Borrowed: the caller's EntradaZip holds the shared_ptr that keeps the device alive through
    // zip_close.
    QIODevice* arquivo;
    qint64 inicio;
    qint64 tamanho;
    // Bytes of the slice delivered since the last open; the next read starts at inicio + lido.
    qint64 lido = 0;
    zip_error_t erro{};
};

// The callback through which libzip drives one slice. Failures are recorded in erro and reported
// as -1; libzip then collects the details with ZIP_SOURCE_ERROR.
zip_int64_t lerFatia(void* userdata, void* data, zip_uint64_t len, zip_source_cmd_t cmd) {
    auto* f = static_cast<Fatia*>(userdata);
    switch (cmd) {
    case ZIP_SOURCE_OPEN: f->lido = 0; return 0;
    case ZIP_SOURCE_READ: {
        // Never reads into the neighbouring slice: with tamanho 8 and a large buffer the first
        // call asks for 8 bytes, and the next finds 0 left and returns 0, the end of the data. An
        // empty slice ends at once.
        const qint64 quer = qint64(std::min<zip_uint64_t>(len, zip_uint64_t(f->tamanho - f->lido)));
        if (quer <= 0) return 0;
        const qint64 em = f->inicio + f->lido;
        // Other slices share the device and move its position, so it is checked on each read;
        // consecutive reads of one slice need no seek.
        if (f->arquivo->pos() != em && !f->arquivo->seek(em)) {
            zip_error_set(&f->erro, ZIP_ER_SEEK, 0);
            return -1;
        }
        // A file shorter than its slice is a failure, never a shorter entry.
        const qint64 lidos = f->arquivo->read(static_cast<char*>(data), quer);
        if (lidos <= 0) {
            zip_error_set(&f->erro, ZIP_ER_READ, 0);
            return -1;
        }
        f->lido += lidos;
        return lidos;
    }
    // The device stays open because other entries may still have to read from it.
    case ZIP_SOURCE_CLOSE: return 0;
    case ZIP_SOURCE_STAT: {
        auto* st = ZIP_SOURCE_GET_ARGS(zip_stat_t, data, len, &f->erro);
        if (!st) return -1;
        zip_stat_init(st);
        st->size = zip_uint64_t(f->tamanho);
        st->valid |= ZIP_STAT_SIZE;
        return sizeof(*st);
    }
    case ZIP_SOURCE_ERROR: return zip_error_to_data(&f->erro, data, len);
    case ZIP_SOURCE_FREE:
        // libzip sends this command last, and the slice owns itself until then; f must not be
        // touched afterwards.
        zip_error_fini(&f->erro);
        delete f;
        return 0;
    case ZIP_SOURCE_SUPPORTS:
        // Seeking is not offered, so libzip reads the slice from front to back.
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                                              ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        zip_error_set(&f->erro, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

zip_source_t* fonteDeFatia(zip_t* archive, QIODevice* arquivo, qint64 inicio, qint64 tamanho) {
    auto* fatia = new Fatia{arquivo, inicio, tamanho};
    zip_error_init(&fatia->erro);
    zip_source_t* fonte = zip_source_function(archive, &lerFatia, fatia);
    // Without a source there will be no ZIP_SOURCE_FREE call, so the state is released here. On
    // success that release belongs to the callback.
    if (!fonte) {
        zip_error_fini(&fatia->erro);
        delete fatia;
    }
    return fonte;
}

}  // namespace

// `limite` bounds each entry and all of them together, as declared and as inflated.
QStringList extractInto(const QString& archivePath, const QString& root, const std::function<qint64()>& bytesLivres,
                        qint64 limite) {
    const QString failure = QStringLiteral("Não foi possível extrair o arquivo compactado.");
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &error);
    if (!archive) throw AppException(failure);
    // Discarding suits a read-only archive, and the guard covers the throws below as well.
    const std::unique_ptr<zip_t, decltype(&zip_discard)> closer(archive, &zip_discard);

    struct Entrada {
        zip_uint64_t index;
        QString target;
        zip_uint64_t tamanho;  // as the archive declares it
    };
    QList<Entrada> arquivos;
    // Two terms of at most 2^63-1 add up to at most 2^64-2, which still fits zip_uint64_t, so the
    // sum can be clamped after the addition.
    constexpr auto kMaior = zip_uint64_t(std::numeric_limits<qint64>::max());
    zip_uint64_t total = 0;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* rawName = zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!rawName) continue;
        const QString entryName = QString::fromUtf8(rawName);
        const QString target = zip_utils::targetInside(root, entryName);
        if (target.isNull()) continue;
        // The raw name is tested because cleanPath has already dropped the closing slash from
        // target. Folders are created here and are not part of the returned list.
        if (entryName.endsWith(QLatin1Char('/')) || entryName.endsWith(QLatin1Char('\\'))) {
            QDir().mkpath(target);
            continue;
        }
        zip_stat_t st;
        zip_stat_init(&st);
        // An entry that declares no size cannot be budgeted and fails the extraction. Even without
        // a cap, limite is the qint64 maximum, so the signed casts further down cannot overflow.
        if (zip_stat_index(archive, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) ||
            st.size > zip_uint64_t(limite))
            throw AppException(failure);
        arquivos.append({zip_uint64_t(i), target, st.size});
        // Summed without wrapping: each term and the total stop at the largest size.
        total = std::min(total + std::min(st.size, kMaior), kMaior);
    }
    // Each entry inflates to no more than it declares, so the declared sum bounds the whole.
    if (total > zip_uint64_t(limite)) throw AppException(failure);
    // The archive's own sizes decide before anything is written: what would leave the disk
    // without room for the database and its journal is refused.
    const qint64 livres = bytesLivres();
    // For 1000 declared bytes, the minimum plus 1000 free is just enough and one byte less is
    // refused. A clamped total stands for an unknown larger sum and is refused outright.
    if (total == kMaior || livres - qint64(total) < ZipUtils::kEspacoLivreMinimo)
        throw AppException(QStringLiteral("Não há espaço livre suficiente no disco para extrair o arquivo compactado."));

    QStringList written;
    // Does not return. The written list holds finished files only, so the one in progress is
    // passed separately, or nullptr if it was never opened.
    const auto falhar = [&](QFile* parcial) {
        if (parcial) {
            parcial->close();
            parcial->remove();
        }
        for (const QString& file : std::as_const(written)) QFile::remove(file);
        throw AppException(failure);
    };
    for (const Entrada& e : std::as_const(arquivos)) {
        // An archive may list "a/b.txt" without an entry for "a/".
        QDir().mkpath(QFileInfo(e.target).absolutePath());
        std::unique_ptr<zip_file_t, ZipFileClose> entry(zip_fopen_index(archive, e.index, 0));
        QFile out(e.target);
        if (!entry || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) falhar(nullptr);
        char buffer[64 * 1024];
        // At the head of the loop escritos never exceeds e.tamanho, so the subtraction cannot
        // wrap. For a declared size of 10 the first read asks for 11 bytes: getting 11 fails,
        // getting 10 leads to a read of 1 that should return 0.
        zip_uint64_t escritos = 0;
        zip_int64_t read = 0;
        // One byte past the declared size is asked for, so an entry that inflates beyond what
        // it declares is seen and refused after at most one buffer.
        while ((read = zip_fread(entry.get(), buffer, std::min<zip_uint64_t>(sizeof buffer, e.tamanho - escritos + 1))) > 0) {
            escritos += zip_uint64_t(read);
            if (escritos > e.tamanho || out.write(buffer, read) != read) falhar(&out);
        }
        if (read < 0) falhar(&out);
        written << e.target;
    }
    return written;
}

}  // namespace zip_utils

namespace ZipUtils {

void createFromMemory(const QString& caminho, const QList<EntradaZip>& entradas, const QDateTime& modificado) {
    QFile::remove(caminho);
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(caminho).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) throw AppException(zip_utils::kCreateFailure);
    const time_t quando = time_t(modificado.toSecsSinceEpoch());
    for (const EntradaZip& e : entradas) {
        const QByteArray nome = e.nome.toUtf8();
        // Stays -1 when no branch below adds the entry, which sends all such cases to the same
        // failure path.
        zip_int64_t index = -1;
        if (e.pasta) {
            index = zip_dir_add(archive, nome.constData(), ZIP_FL_ENC_UTF_8);
        } else if (e.arquivo && (!e.arquivo->isReadable() || e.arquivo->isSequential())) {
            // A file that cannot be read fails the archive below, as any entry's failure does.
        } else if (zip_source_t* source =
                       e.arquivo ? zip_utils::fonteDeFatia(archive, e.arquivo.get(), e.inicio, e.tamanho)
                                 : zip_source_buffer(archive, e.conteudo.constData(), zip_uint64_t(e.conteudo.size()), 0)) {
            index = zip_file_add(archive, nome.constData(), source, ZIP_FL_ENC_UTF_8);
            if (index < 0) zip_source_free(source);
        }
        // Unix type and permission bits go in the upper 16 bits of the external attributes: a
        // file's 0100644 is 0x81A4 and is stored as 0x81A40000.
        const zip_uint32_t modo = e.pasta ? (040000u | 0755u) : (0100000u | 0644u);
        // The index test comes first, so -1 is never cast to an unsigned index by the calls after
        // it.
        if (index < 0 || zip_file_set_mtime(archive, zip_uint64_t(index), quando, 0) != 0 ||
            zip_file_set_external_attributes(archive, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, modo << 16) != 0 ||
            (!e.pasta && zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 0) != 0)) {
            zip_discard(archive);
            QFile::remove(caminho);
            throw AppException(zip_utils::kCreateFailure + QStringLiteral(" Arquivo: ") + e.nome);
        }
    }
    // Buffers and slices are read here, so a short or unreadable slice shows up as a failed close.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        QFile::remove(caminho);
        throw AppException(zip_utils::kCreateFailure);
    }
}

QString create(const QString& name, const QStringList& files) {
    return create(zip_utils::temporaryFolder(), name, files);
}

QString create(const QString& pasta, const QString& name, const QStringList& files) {
    QList<QPair<QString, QString>> entries;
    // Folders are dropped from the names, so "one/a.txt" and "two/a.txt" collide and the second
    // fails the archive.
    for (const QString& file : files) entries.append({QFileInfo(file).fileName(), file});
    return zip_utils::writeArchive(zip_utils::archivePath(pasta, name), entries);
}

QString createWithDirectory(const QStringList& folders, const QString& name) {
    QList<QPair<QString, QString>> entries;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        // Without cleanPath a folder given as "xml/" would have an empty file name and its entries
        // would lose their prefix.
        const QString prefix = QFileInfo(QDir::cleanPath(folder)).fileName();
        QStringList files;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) files << it.next();
        // QDirIterator promises no order; sorting within each folder makes the entry order
        // repeatable.
        files.sort();
        for (const QString& file : files) entries.append({prefix + QLatin1Char('/') + dir.relativeFilePath(file), file});
    }
    return zip_utils::writeArchive(zip_utils::archivePath(zip_utils::temporaryFolder(), name), entries);
}

QStringList extract(const QString& archivePath) {
    return extract(archivePath, [] { return QStorageInfo(zip_utils::temporaryFolder()).bytesAvailable(); });
}

QStringList extract(const QString& archivePath, const std::function<qint64()>& bytesLivres) {
    return zip_utils::extractInto(archivePath, zip_utils::temporaryFolder(), bytesLivres,
                                  std::numeric_limits<qint64>::max());
}

QStringList extract(const QString& archivePath, const QString& pasta, qint64 limite) {
    // targetInside compares against root plus a slash, so a closing slash in pasta has to go
    // first.
    const QString root = QDir::cleanPath(pasta);
    return zip_utils::extractInto(archivePath, root, [&root] { return QStorageInfo(root).bytesAvailable(); }, limite);
}

}  // namespace ZipUtils
