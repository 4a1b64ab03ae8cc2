#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "app/shared/enums/enum_sharing_mode.h"

// Sharing documents by download link: the files go to the maker's bucket (several zipped under
// the document's name) under an unguessable object name. Blocking: run it off the
// user-interface thread.
namespace AwsShared {

// The link of the uploaded file; none for an empty list.
std::optional<QString> shareFiles(const QStringList& files, const QString& documentName,
                                  EnumSharingMode mode = EnumSharingMode::AWS);

// The object name of `filePath` shared as `documentName`: the name without the file's
// extension text, spaces and path separators made "_", a random UUID, then the file name's
// extension (none when it has no ".").
// The random UUID is all that keeps an object of the public bucket from being guessed.
QString generateFilename(const QString& filePath, const QString& documentName);

}  // namespace AwsShared
