#pragma once

#include <QByteArray>
#include <QString>

// The compressed documents of the DF-e distribution.
namespace GZipUtils {

// No fiscal document comes near this size, nor a reply's documents together (a reply holds up
// to 50); more is taken for a compression bomb.
inline constexpr qsizetype kMaxUnzippedSize = 64 * 1024 * 1024;

// Decompresses gzip data into the bytes it holds, checked to be UTF-8 and otherwise kept as
// they are (a signed document must stay byte for byte); raises FormatException for data that
// is not gzip, inflates past `limite` bytes or is not UTF-8. A limit below kMaxUnzippedSize is
// what is left of a whole reply's allowance, and its refusal says so.
QByteArray unzip(const QByteArray& bytes, qsizetype limite = kMaxUnzippedSize);

} // namespace GZipUtils
