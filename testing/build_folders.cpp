/*
 * Returns folder paths fixed at build time by macros, so they ignore the working directory.
 */
#include "testing/build_folders.h"

#include "oskel_build_folders.h"

namespace BuildFolders {

QString shared() { return QStringLiteral(OSKEL_SHARED_DIR); }

QString source() { return QStringLiteral(OSKEL_SOURCE_DIR); }

QString binary() { return QStringLiteral(OSKEL_BINARY_DIR); }

}  // namespace BuildFolders
