#pragma once

#include <QString>
#include <QStringList>

// Zip archives in the application's temporary folder (exports, shared logs, backups).
namespace ZipUtils {

// Makes "<temporary folder>/<name>.zip" (replacing one of that name) holding the files, each
// Deflate-compressed under its own base name, in the given order. The name is reduced to a
// plain file name first. Returns the archive's path.
QString create(const QString& name, const QStringList& files);

// Makes "<temporary folder>/<name>.zip" with every file of the folders at any depth, each
// entry named after its folder's own name followed by its path inside it.
QString createWithDirectory(const QStringList& folders, const QString& name);

// Writes the archive's file entries into the temporary folder under their relative paths and
// returns them in archive order. Entries that would land outside the temporary folder
// (".." parts, absolute paths, drive letters) are skipped.
QStringList extract(const QString& archive);

}  // namespace ZipUtils
