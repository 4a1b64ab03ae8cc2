#pragma once

#include <QString>

// Name tests on a path; both "/" and "\" separate its components.
namespace FileSystemEntityExtension {

// The last component of the path, trailing separators ignored.
QString lastComponent(const QString& path);
// True when the last component's extension (from its last ".", none when that "." is its
// first character) equals `extension` ignoring case. Callers pass the dot: ".db".
bool isOfExtension(const QString& path, const QString& extension);
// True when the last component contains `fragment`, ignoring case.
bool nameContains(const QString& path, const QString& fragment);

}  // namespace FileSystemEntityExtension
