#include "app/shared/utils/zip_utils.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include <zip.h>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/custom_temporary_directory.h"
#include "pkg_utils/utils/safe_file_name.h"

namespace zip_utils {
namespace {

struct ZipFileClose { void operator()(zip_file_t* f) const { zip_fclose(f); } };

const QString kCreateFailure = QStringLiteral("Não foi possível criar o arquivo compactado.");

QString temporaryFolder() { return QDir::cleanPath(getCustomTemporaryDirectory()); }

QString archivePath(const QString& name) {
    return temporaryFolder() + QLatin1Char('/') + SafeFileName::of(name) + QStringLiteral(".zip");
}

// Writes entries (archive name → file on disk) into a fresh archive at path.
QString writeArchive(const QString& path, const QList<QPair<QString, QString>>& entries) {
    QFile::remove(path);
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) throw AppException(kCreateFailure);
    for (const auto& [entryName, file] : entries) {
        zip_source_t* source = zip_source_file(archive, QFile::encodeName(file).constData(), 0, -1);
        const zip_int64_t index =
            source ? zip_file_add(archive, entryName.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (source) zip_source_free(source);
            zip_discard(archive);
            throw AppException(kCreateFailure + QStringLiteral(" Arquivo: ") + file);
        }
        zip_set_file_compression(archive, zip_uint64_t(index), ZIP_CM_DEFLATE, 0);
    }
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
    if (entryName.startsWith(QLatin1Char('/')) || (entryName.size() > 1 && entryName[1] == QLatin1Char(':')))
        return {};
    const QString target = QDir::cleanPath(root + QLatin1Char('/') + entryName);
    if (!target.startsWith(root + QLatin1Char('/'))) return {};
    return target;
}

}  // namespace
}  // namespace zip_utils

namespace ZipUtils {

QString create(const QString& name, const QStringList& files) {
    QList<QPair<QString, QString>> entries;
    for (const QString& file : files) entries.append({QFileInfo(file).fileName(), file});
    return zip_utils::writeArchive(zip_utils::archivePath(name), entries);
}

QString createWithDirectory(const QStringList& folders, const QString& name) {
    QList<QPair<QString, QString>> entries;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        const QString prefix = QFileInfo(QDir::cleanPath(folder)).fileName();
        QStringList files;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) files << it.next();
        files.sort();
        for (const QString& file : files) entries.append({prefix + QLatin1Char('/') + dir.relativeFilePath(file), file});
    }
    return zip_utils::writeArchive(zip_utils::archivePath(name), entries);
}

QStringList extract(const QString& archivePath) {
    const QString failure = QStringLiteral("Não foi possível extrair o arquivo compactado.");
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY, &error);
    if (!archive) throw AppException(failure);
    const std::unique_ptr<zip_t, decltype(&zip_discard)> closer(archive, &zip_discard);
    const QString root = zip_utils::temporaryFolder();
    QStringList written;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* rawName = zip_get_name(archive, zip_uint64_t(i), ZIP_FL_ENC_GUESS);
        if (!rawName) continue;
        const QString entryName = QString::fromUtf8(rawName);
        const QString target = zip_utils::targetInside(root, entryName);
        if (target.isNull()) continue;
        if (entryName.endsWith(QLatin1Char('/')) || entryName.endsWith(QLatin1Char('\\'))) {
            QDir().mkpath(target);
            continue;
        }
        QDir().mkpath(QFileInfo(target).absolutePath());
        std::unique_ptr<zip_file_t, zip_utils::ZipFileClose> entry(zip_fopen_index(archive, zip_uint64_t(i), 0));
        QFile out(target);
        if (!entry || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) throw AppException(failure);
        char buffer[64 * 1024];
        zip_int64_t read = 0;
        while ((read = zip_fread(entry.get(), buffer, sizeof buffer)) > 0) {
            if (out.write(buffer, read) != read) throw AppException(failure);
        }
        if (read < 0) {
            out.close();
            out.remove();
            throw AppException(failure);
        }
        written << target;
    }
    return written;
}

}  // namespace ZipUtils
