/*
 * Walks the folder once to list its files, then filters that list in memory by extension and name.
 */
#include "app/shared/extensions/directory_extension.h"

#include <QDirIterator>
#include <QFileInfo>

#include "app/shared/extensions/file_system_entity_extension.h"

namespace DirectoryExtension {

QStringList buscarArquivos(const QString& folder, const QStringList& extensions,
                           const QString& fragment) {
    // A path that is missing or names a file ends here, before any walk.
    if (!QFileInfo(folder).isDir()) return {};
    QStringList files;
    // Hidden entries must be asked for, and AllEntries also yields folders, which isFile() drops
    // below.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        if (it.fileInfo().isFile()) files.append(it.filePath());
    }

    const auto named = [&fragment](const QString& file) {
        return fragment.isEmpty() || FileSystemEntityExtension::nameContains(file, fragment);
    };
    QStringList found;
    if (extensions.isEmpty()) {
        for (const QString& file : files) {
            if (named(file)) found.append(file);
        }
        return found;
    }
    // One pass per extension groups the result in the caller's order; an extension given twice
    // lists its files twice.
    for (const QString& extension : extensions) {
        for (const QString& file : files) {
            if (FileSystemEntityExtension::isOfExtension(file, extension) && named(file)) {
                found.append(file);
            }
        }
    }
    return found;
}

}  // namespace DirectoryExtension
