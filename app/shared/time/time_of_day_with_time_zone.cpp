/*
 * Reads a time with an optional UTC offset, kept as signed whole hours, and prints it back. Text
 * without an offset, like a plain QTime, takes the device's offset at the moment of the call.
 */
#include "app/shared/time/time_of_day_with_time_zone.h"

#include <QDateTime>

#include "pkg_utils/exceptions/app_exception.h"

namespace time_of_day_with_time_zone {

// Takes the whole text besides the part, so the error quotes what was given rather than the
// fragment that failed.
int parseNumber(const QString& part, const QString& text, int min, int max) {
    bool ok = false;
    const int value = part.trimmed().toInt(&ok);
    if (!ok || value < min || value > max) {
        throw FormatException(QStringLiteral("Horário inválido: \"%1\".").arg(text));
    }
    return value;
}

}  // namespace time_of_day_with_time_zone

TimeOfDayWithTimeZone TimeOfDayWithTimeZone::fromTimeString(const QString& text) {
    using time_of_day_with_time_zone::parseNumber;
    // The sign doubles as the separator: "18:00-03:00" splits into "18:00" and "03:00", and the
    // offset 3 is negated below to -3.
    const bool negative = text.contains(QLatin1Char('-'));
    const QStringList parts = text.split(negative ? QLatin1Char('-') : QLatin1Char('+'));
    const QStringList time = parts.at(0).split(QLatin1Char(':'));
    if (time.size() < 2) {
        throw FormatException(QStringLiteral("Horário inválido: \"%1\".").arg(text));
    }
    TimeOfDayWithTimeZone result;
    result.hour = parseNumber(time.at(0), text, 0, 23);
    result.minute = parseNumber(time.at(1), text, 0, 59);
    if (parts.size() < 2) {
        result.timeZoneOffset = currentOffsetHours();
    } else {
        // The range bounds the magnitude, as the split removed the sign; minutes after the colon
        // are dropped unread.
        const int offset = parseNumber(parts.at(1).split(QLatin1Char(':')).at(0), text, 0, 14);
        result.timeZoneOffset = negative ? -offset : offset;
    }
    return result;
}

TimeOfDayWithTimeZone TimeOfDayWithTimeZone::fromTimeOfDay(const QTime& time) {
    return {time.hour(), time.minute(), currentOffsetHours()};
}

// The sign is printed apart from the absolute value so that padding gives "-03" for -3.
QString TimeOfDayWithTimeZone::toString() const {
    return QStringLiteral("%1:%2%3%4:00")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(timeZoneOffset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(std::abs(timeZoneOffset), 2, 10, QLatin1Char('0'));
}

int TimeOfDayWithTimeZone::currentOffsetHours() {
    // Integer division truncates toward zero, which drops the fraction for either sign.
    return QDateTime::currentDateTime().offsetFromUtc() / 3600;
}
