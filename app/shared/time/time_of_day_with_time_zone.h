#pragma once

#include <QString>
#include <QTime>

// An opening or closing time of the online catalogue: a time of day with the zone offset, in
// whole hours, of the device that set it.
struct TimeOfDayWithTimeZone {
    int hour = 0;
    int minute = 0;
    int timeZoneOffset = 0;  // negative west of Greenwich

    // Reads "18:00-03:00", "07:05+01" or "09:00" (then with this device's offset). Minutes of
    // the offset are ignored. A text that is not such a time fails with a FormatException.
    static TimeOfDayWithTimeZone fromTimeString(const QString& text);
    static TimeOfDayWithTimeZone fromTimeOfDay(const QTime& time);

    // "08:30-03:00", "18:00+00:00": always with its sign and ":00".
    QString toString() const;

    // This device's current offset from UTC in whole hours, the fraction dropped.
    static int currentOffsetHours();

    friend bool operator==(const TimeOfDayWithTimeZone&, const TimeOfDayWithTimeZone&) = default;
};
