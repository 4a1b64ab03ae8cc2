#include "app/shared/extensions/file_system_entity_extension.h"

namespace FileSystemEntityExtension {

QString lastComponent(const QString& path) {
    qsizetype end = path.size();
    while (end > 0 && (path.at(end - 1) == u'/' || path.at(end - 1) == u'\\')) --end;
    qsizetype start = end;
    while (start > 0 && path.at(start - 1) != u'/' && path.at(start - 1) != u'\\') --start;
    return path.mid(start, end - start);
}

bool isOfExtension(const QString& path, const QString& extension) {
    const QString name = lastComponent(path);
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString own = dot <= 0 ? QString() : name.mid(dot);
    return QString::compare(own, extension, Qt::CaseInsensitive) == 0;
}

bool nameContains(const QString& path, const QString& fragment) {
    return lastComponent(path).contains(fragment, Qt::CaseInsensitive);
}

}  // namespace FileSystemEntityExtension
