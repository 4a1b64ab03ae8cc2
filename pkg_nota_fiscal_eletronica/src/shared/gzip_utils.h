#pragma once

#include <QByteArray>
#include <QString>

// The compressed documents of the DF-e distribution.
namespace GZipUtils {

// No fiscal document comes near this size; more is taken for a compression bomb.
inline constexpr qsizetype kMaxUnzippedSize = 64 * 1024 * 1024;

// Decompresses gzip data and decodes it as UTF-8; raises FormatException for data that is
// not gzip, inflates past kMaxUnzippedSize or is not UTF-8.
QString unzip(const QByteArray& bytes);

} // namespace GZipUtils
