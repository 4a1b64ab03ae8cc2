#pragma once

#include <QString>

// Where the file and folder pickers open: the user's documents folder, where a shop keeps its
// backups, certificates and pictures, or the home folder when there is none. Never the
// program's working folder, which is of no use to a shop.
namespace FilePickerStartFolder {

QString path();

// `fileName` inside path(), for a save picker that proposes a name.
QString withFileName(const QString& fileName);

}  // namespace FilePickerStartFolder
