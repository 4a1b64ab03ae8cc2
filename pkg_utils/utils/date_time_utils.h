#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QString>
#include <optional>
#include <utility>

namespace DateTimeUtils {

// Reads a stored ISO 8601 date or date-time as local time. A null or blank text gives an
// invalid (null) QDateTime; any other text that is no such date throws FormatException.
// A text with "Z" or an offset denotes that UTC moment; one without is local wall time.
// Fields out of range roll over ("2024-01-32" is 1 February).
QDateTime parseIfNotNull(const QString& text);

// The wall-clock date and time of a text in the form every stored time has
// ("2024-03-05T09:07:03.123", or without the milliseconds or the time); nullopt for any other
// text, which parseIfNotNull still reads.
std::optional<std::pair<QDate, QTime>> storedForm(QStringView text);
std::optional<std::pair<QDate, QTime>> storedForm(QByteArrayView utf8);

// The local date-time of a wall-clock date and time. A time the clock skipped (the start of
// daylight saving, as at midnight in Brazil until 2019) moves forward past the gap instead
// of giving an invalid value.
QDateTime localDateTime(const QDate& date, const QTime& time);

// The last instant of `end`'s minute (…:59.999), where a period's end stops: a period shows
// its end to the minute, so a record of that minute's last second still falls inside it.
QDateTime endOfMinute(const QDateTime& end);

// Makes local times read the system's zone once per process instead of at every conversion:
// without TZ, the C library looks the zone file up again each time Qt converts a local time
// (a system call per QDateTime). Sets TZ to that same file when it is unset, so a change of
// the system's zone applies from the next start. Call at start-up, before other threads.
void pinSystemTimeZone();

}  // namespace DateTimeUtils
