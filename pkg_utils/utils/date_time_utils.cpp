#include "pkg_utils/utils/date_time_utils.h"

#include <QRegularExpression>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

namespace DateTimeUtils {

QDateTime localDateTime(const QDate& date, const QTime& time) {
    const QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid()) return local;
    const QDateTime later = QDateTime(date, time, Qt::UTC).addSecs(60 * 60);
    return QDateTime(later.date(), later.time(), Qt::LocalTime);
}

QDateTime parseIfNotNull(const QString& text) {
    if (isNullOrWhiteSpace(text)) return {};
    static const QRegularExpression iso(QStringLiteral(
        "^([+-]?\\d{4,6})-?(\\d\\d)-?(\\d\\d)"                      // date
        "(?:[T ](\\d\\d)(?::?(\\d\\d)(?::?(\\d\\d)(?:[.,](\\d+))?)?)?"  // time
        "([zZ]|([+-])(\\d\\d)(?::?(\\d\\d))?)?)?$"));                 // zone
    const QRegularExpressionMatch m = iso.match(text);
    if (!m.hasMatch()) {
        throw FormatException(QStringLiteral("Data inválida: \"%1\".").arg(text));
    }
    const auto number = [&m](int group) { return m.captured(group).toLongLong(); };

    int year = int(number(1));
    // QDate has no year 0: ISO year 0 is 1 BC.
    if (year <= 0) --year;
    QDate date(year, 1, 1);
    date = date.addMonths(int(number(2)) - 1).addDays(number(3) - 1);

    // The fraction is read to milliseconds, the resolution QDateTime keeps.
    const qint64 millis = m.captured(7).left(3).leftJustified(3, u'0').toLongLong();
    qint64 msecsOfDay = ((number(4) * 60 + number(5)) * 60 + number(6)) * 1000 + millis;
    const qint64 msecsPerDay = 24LL * 60 * 60 * 1000;
    date = date.addDays(msecsOfDay / msecsPerDay);
    msecsOfDay %= msecsPerDay;
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(msecsOfDay));

    if (!m.hasCaptured(8)) {
        const QDateTime local = localDateTime(date, time);
        if (!local.isValid()) {
            throw FormatException(QStringLiteral("Data inválida: \"%1\".").arg(text));
        }
        return local;
    }
    qint64 offsetSeconds = 0;
    if (m.hasCaptured(9)) {
        offsetSeconds = (number(10) * 60 + number(11)) * 60;
        if (m.captured(9) == u"-") offsetSeconds = -offsetSeconds;
    }
    const QDateTime utc = QDateTime(date, time, Qt::UTC).addSecs(-offsetSeconds);
    if (!utc.isValid()) throw FormatException(QStringLiteral("Data inválida: \"%1\".").arg(text));
    return utc.toLocalTime();
}

}  // namespace DateTimeUtils
