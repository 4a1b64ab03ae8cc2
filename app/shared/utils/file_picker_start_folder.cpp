#include "app/shared/utils/file_picker_start_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace FilePickerStartFolder {

QString path() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
    return QDir::homePath();
}

QString withFileName(const QString& fileName) { return QDir(path()).filePath(fileName); }

}  // namespace FilePickerStartFolder
