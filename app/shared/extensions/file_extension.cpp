/*
 * Copies files, measures their age and shortens their names, keeping no state between calls. The
 * copy checks each step and throws at the first failure.
 */
#include "app/shared/extensions/file_extension.h"

#include <QFile>
#include <QFileInfo>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/date_time_utils.h"

namespace FileExtension {

void copyFromOtherFile(const QString& target, const QString& source) {
    QFile in(source);
    // The source is opened before the target, so an unreadable source leaves an existing target as
    // it was.
    if (!in.open(QIODevice::ReadOnly)) {
        throw AppException(QStringLiteral("Não foi possível ler o arquivo %1: %2")
                               .arg(source, in.errorString()));
    }
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        throw AppException(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                               .arg(target, out.errorString()));
    }
    // Streamed in chunks: backups copied this way can be far larger than memory allows.
    constexpr qint64 chunkSize = 1 << 20;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(chunkSize);
        // An empty block counts as a failure only when the file also reports an error.
        if (chunk.isEmpty() && in.error() != QFileDevice::NoError) {
            throw AppException(QStringLiteral("Não foi possível ler o arquivo %1: %2")
                                   .arg(source, in.errorString()));
        }
        if (out.write(chunk) != chunk.size()) {
            throw AppException(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                   .arg(target, out.errorString()));
        }
    }
    // QFile buffers writes, so a full disk may show up only at this flush.
    if (!out.flush()) {
        throw AppException(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                               .arg(target, out.errorString()));
    }
}

qint64 daysSinceLastModified(const QString& path, const QDateTime& now) {
    const QFileInfo info(path);
    if (!info.exists()) {
        throw AppException(QStringLiteral("Arquivo não encontrado: %1").arg(path));
    }
    // Integer division drops the part day: 71 hours give 2, and a file dated 36 hours after now
    // gives -1.
    return info.lastModified().msecsTo(now) / DateTimeUtils::kMsecsPerDay;
}

QString nameWithoutExtension(const QString& path) {
    // Without a "/" the search gives -1, so the name starts at 0 and is the whole path.
    const QString name = path.mid(path.lastIndexOf(u'/') + 1);
    const qsizetype dot = name.indexOf(u'.');
    return dot < 0 ? name : name.left(dot);
}

}  // namespace FileExtension
