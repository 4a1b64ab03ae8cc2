/*
 * Prints the three fields zero-padded to two digits, inside the type's name.
 */
#include "app/shared/time/time_of_day_with_second.h"

QString TimeOfDayWithSecond::toString() const {
    return QStringLiteral("TimeOfDayWithSecond(%1:%2:%3)")
        .arg(hour, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(second, 2, 10, QLatin1Char('0'));
}
