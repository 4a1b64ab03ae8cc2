#pragma once

#include <QString>

// The folder "temp" of the working folder, where exports, archives, backup copies and
// cropped images are written before they are shared or moved. Its path ends with "/"; it is
// created, with any missing parent, when it does not exist. Throws AppException
// "Não foi possível obter o diretório temporário personalizado." when it cannot be.
QString getCustomTemporaryDirectory();

// Deletes the files of that folder, at any depth, modified 30 or more whole days ago.
// Folders and links are left alone; a file that cannot be deleted is skipped. Throws when a
// file's modification time cannot be read.
void deleteTempFilesExcess();
