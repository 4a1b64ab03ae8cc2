/*
 * Resolves shipped files by checking at each call for an assets directory beside the executable,
 * and otherwise falls back to the folder compiled in as OSKEL_ASSETS_DIR.
 */
#include "pkg_utils/utils/assets.h"

#include "oskel_build_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace Assets {

QString folder() {
    const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/assets");
    if (QFileInfo(installed).isDir()) return installed;
    return QStringLiteral(OSKEL_ASSETS_DIR);
}

QString path(const QString& relative) { return folder() + QLatin1Char('/') + relative; }

}  // namespace Assets
