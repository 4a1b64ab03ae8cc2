#pragma once

#include <QDateTime>
#include <QString>

namespace DateTimeUtils {

// Reads a stored ISO 8601 date or date-time as local time. A null or blank text gives an
// invalid (null) QDateTime; any other text that is no such date throws FormatException.
// A text with "Z" or an offset denotes that UTC moment; one without is local wall time.
// Fields out of range roll over ("2024-01-32" is 1 February).
QDateTime parseIfNotNull(const QString& text);

// The local date-time of a wall-clock date and time. A time the clock skipped (the start of
// daylight saving, as at midnight in Brazil until 2019) moves forward past the gap instead
// of giving an invalid value.
QDateTime localDateTime(const QDate& date, const QTime& time);

}  // namespace DateTimeUtils
