#pragma once

#include <QString>
#include <QStringList>

namespace DirectoryExtension {

// Paths of the regular files under `folder`, sub-folders included. With extensions, the
// files of each extension in the order given; with a fragment, only names containing it
// (ignoring case). A missing folder gives an empty list.
QStringList buscarArquivos(const QString& folder, const QStringList& extensions = {},
                           const QString& fragment = {});

}  // namespace DirectoryExtension
