#pragma once

#include <QByteArray>
#include <QString>

// The compressed documents of the DF-e distribution.
namespace GZipUtils {

// Decompresses gzip data and decodes it as UTF-8; raises FormatException for data that is
// not gzip or not UTF-8.
QString unzip(const QByteArray& bytes);

} // namespace GZipUtils
