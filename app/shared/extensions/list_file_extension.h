#pragma once

#include <QString>
#include <QStringList>

// Picks one file of a list of paths; a null QString for an empty list. Ties go to the
// first. A missing file throws AppException.
namespace ListFileExtension {

QString mostRecent(const QStringList& files);
QString biggest(const QStringList& files);

}  // namespace ListFileExtension
