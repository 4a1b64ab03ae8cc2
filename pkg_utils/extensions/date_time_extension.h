#pragma once

#include <QDateTime>
#include <QString>
#include <chrono>

#include "pkg_utils/utils/local_instant.h"

// Texts and helpers of a date-time. Calendar fields are those of the value's own kind:
// local fields for a local value, UTC fields for a UTC value.
namespace DateTimeExtension {

// "dd/MM/y HH:mm": '05/03/2024 09:07'.
QString formatted(const QDateTime& dateTime);
// The same, of the wall clock a stored time was read in.
QString formatted(const LocalInstant& time);
// "dd/MM/y": '05/03/2024'.
QString formattedOnlyDate(const QDateTime& dateTime);
// "dd/MM/yy HH:mm": '05/03/24 09:07'.
QString formattedOnlyShortDateTime(const QDateTime& dateTime);
// "dd/MM/yy": '05/03/24'.
QString formattedOnlyShortDate(const QDateTime& dateTime);
// Fiscal date "yyyy-MM-dd".
QString toNFeDate(const QDateTime& dateTime);
// Fiscal date-time "yyyy-MM-ddTHH:mm:ss" followed by the signed zone offset ("-03:00",
// "+00:00"); a UTC value always ends in "+00:00".
QString toNFeDateTime(const QDateTime& dateTime);
// "Seg" ... "Dom".
QString shortWeekdayDescription(const QDateTime& dateTime);
// "Segunda-feira" ... "Domingo".
QString longWeekdayDescription(const QDateTime& dateTime);
// Local midnight of the value's calendar date.
QDateTime resetTime(const QDateTime& dateTime);
// From the value to `now` (negative for a value in the future).
std::chrono::milliseconds elapsedTime(const QDateTime& dateTime,
                                      const QDateTime& now = QDateTime::currentDateTime());
// The elapsed time in its largest whole unit ('2 dias', '1 hora', '0 segundo'); empty for
// a value more than a second in the future.
QString elapsedTimeDisplay(const QDateTime& dateTime,
                           const QDateTime& now = QDateTime::currentDateTime());

}  // namespace DateTimeExtension
