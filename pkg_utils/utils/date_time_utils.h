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

// The Julian day of 1970-01-01, from which wall-clock days are counted.
inline constexpr qint64 kJulianDayOfTheEpoch = 2440588;
inline constexpr qint64 kMsecsPerDay = 24LL * 60 * 60 * 1000;

// The milliseconds from 1970-01-01T00:00 to that date and time on the same clock: a local
// time's wall clock, or a time of known offset before the offset is taken off.
inline qint64 wallClockMsecs(const QDate& date, const QTime& time) {
    return (date.toJulianDay() - kJulianDayOfTheEpoch) * kMsecsPerDay + time.msecsSinceStartOfDay();
}

// The milliseconds into its hour of a time in the stored form, read from its minutes on
// (":07:03.123" or ":07:03" after the hour of a text of 23 or 19 characters): nullopt when
// they are not in that form. For a read that knows the text's date and hour already.
std::optional<int> storedFormMsecsIntoHour(QByteArrayView utf8);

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
