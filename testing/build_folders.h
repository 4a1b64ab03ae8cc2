#pragma once

#include <QString>

// Where this build's folders are, for tests that read shipped files or start programs it built.
namespace BuildFolders {

// The folder beside the source tree that holds the shipped data and the tax schemas.
QString shared();
// The source tree, for tests that compare with files stored beside them.
QString source();
// The build folder.
QString binary();

}  // namespace BuildFolders
