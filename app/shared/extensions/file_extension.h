#pragma once

#include <QDateTime>
#include <QString>

// Operations on a file given by its path. Failures of the file system (a missing or
// unreadable file) throw AppException with the path and the system's reason.
namespace FileExtension {

// Creates or empties `target` and streams the bytes of `source` into it.
void copyFromOtherFile(const QString& target, const QString& source);
// Whole days, cut toward zero, from the file's last modification to `now`.
qint64 daysSinceLastModified(const QString& path,
                             const QDateTime& now = QDateTime::currentDateTime());
// The part after the last "/" up to the first ".": 'C:/dados/arquivo.tar.gz' -> 'arquivo'.
// A backslash is no separator here.
QString nameWithoutExtension(const QString& path);

}  // namespace FileExtension
