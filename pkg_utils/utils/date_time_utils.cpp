#include "pkg_utils/utils/date_time_utils.h"

#include <QRegularExpression>
#include <optional>
#include <time.h>
#include <utility>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/extensions/string_extension.h"

namespace DateTimeUtils {

QDateTime localDateTime(const QDate& date, const QTime& time) {
    const QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid() || !date.isValid() || !time.isValid()) return local;
    // The skipped time read with the offset the clock had before it skipped lies as far past
    // the gap as it lay into it, however long the gap (an hour in Brazil, two or a whole day
    // elsewhere). Two days back the clock is well clear of the change.
    const qint64 wallAsUtc = QDateTime(date, time, Qt::UTC).toMSecsSinceEpoch();
    const int offsetBefore =
        QDateTime::fromMSecsSinceEpoch(wallAsUtc - 2 * kMsecsPerDay, Qt::LocalTime).offsetFromUtc();
    return QDateTime::fromMSecsSinceEpoch(wallAsUtc - qint64(offsetBefore) * 1000, Qt::LocalTime);
}

QDateTime endOfMinute(const QDateTime& end) {
    QDateTime last = end;
    last.setTime(QTime(end.time().hour(), end.time().minute(), 59, 999));
    return last;
}

void pinSystemTimeZone() {
    if (qEnvironmentVariableIsSet("TZ")) return;
    qputenv("TZ", ":/etc/localtime");
    tzset();
}

namespace {

char16_t unitAt(QStringView text, qsizetype i) { return text[i].unicode(); }

// A byte of a multi-byte character is never a digit or a separator, so it fails the form.
char16_t unitAt(QByteArrayView utf8, qsizetype i) { return static_cast<unsigned char>(utf8[i]); }

// The number the decimal digits from `from` on write; -1 when one of them is no digit.
template <typename Text>
int digitsOf(Text text, qsizetype from, qsizetype count) {
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        const char16_t c = unitAt(text, i);
        if (c < u'0' || c > u'9') return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

template <typename Text>
std::optional<int> msecsIntoHourOf(Text text) {
    const qsizetype size = text.size();
    if (size != 19 && size != 23) return std::nullopt;
    if (unitAt(text, 13) != u':' || unitAt(text, 16) != u':') return std::nullopt;
    const int minute = digitsOf(text, 14, 2), second = digitsOf(text, 17, 2);
    int millis = 0;
    if (size == 23) {
        if (unitAt(text, 19) != u'.' && unitAt(text, 19) != u',') return std::nullopt;
        millis = digitsOf(text, 20, 3);
    }
    if (minute < 0 || minute > 59 || second < 0 || second > 59 || millis < 0) return std::nullopt;
    return (minute * 60 + second) * 1000 + millis;
}

// The form every stored time has, read without the expression, from UTF-16 or UTF-8 alike;
// nullopt for anything else, which the expression then reads, rolling fields over as it does.
template <typename Text>
std::optional<std::pair<QDate, QTime>> storedFormOf(Text text) {
    const qsizetype size = text.size();
    if (size != 10 && size != 19 && size != 23) return std::nullopt;
    if (unitAt(text, 4) != u'-' || unitAt(text, 7) != u'-') return std::nullopt;
    const int year = digitsOf(text, 0, 4), month = digitsOf(text, 5, 2), day = digitsOf(text, 8, 2);
    if (year < 1 || month < 1 || month > 12 || day < 1) return std::nullopt;
    const QDate date(year, month, day);
    if (!date.isValid()) return std::nullopt;
    if (size == 10) return std::pair{date, QTime(0, 0)};
    if (unitAt(text, 10) != u'T' && unitAt(text, 10) != u' ') return std::nullopt;
    const int hour = digitsOf(text, 11, 2);
    const std::optional<int> intoHour = msecsIntoHourOf(text);
    if (hour < 0 || hour > 23 || !intoHour) return std::nullopt;
    return std::pair{date, QTime::fromMSecsSinceStartOfDay(hour * 60 * 60 * 1000 + *intoHour)};
}

// The form the centralised base writes its times in ("2026-12-01T09:00:00.123456-03:00": the
// stored form's seconds, any fraction, then "Z" or an offset of hours and minutes), read without
// the expression: the UTC moment in milliseconds since the epoch, the fraction cut to them as
// the expression cuts it; nullopt for anything else, which the expression then reads.
std::optional<qint64> offsetFormOf(QStringView text) {
    const qsizetype size = text.size();
    if (size < 20) return std::nullopt;
    const std::optional<std::pair<QDate, QTime>> wall = storedFormOf(text.first(19));
    if (!wall) return std::nullopt;
    const auto digit = [text](qsizetype i) { return text[i] >= u'0' && text[i] <= u'9' ? text[i].unicode() - u'0' : -1; };
    qsizetype i = 19;
    int millis = 0;
    if (text[i] == u'.' || text[i] == u',') {
        const qsizetype start = ++i;
        for (; i < size && digit(i) >= 0; ++i)
            if (i - start < 3) millis = millis * 10 + digit(i);
        if (i == start) return std::nullopt;
        for (qsizetype read = i - start; read < 3; ++read) millis *= 10;
    }
    if (i == size) return std::nullopt;
    int offsetMinutes = 0;
    if (text[i] == u'Z' || text[i] == u'z') {
        if (i + 1 != size) return std::nullopt;
    } else if (text[i] == u'+' || text[i] == u'-') {
        const qsizetype rest = size - i - 1;
        const bool colon = rest == 5 && text[i + 3] == u':';
        if (rest != 2 && rest != 4 && !colon) return std::nullopt;
        const int hours = rest >= 2 && digit(i + 1) >= 0 && digit(i + 2) >= 0 ? digit(i + 1) * 10 + digit(i + 2) : -1;
        const qsizetype m = colon ? i + 4 : i + 3;
        const int minutes = rest == 2 ? 0 : (digit(m) >= 0 && digit(m + 1) >= 0 ? digit(m) * 10 + digit(m + 1) : -1);
        if (hours < 0 || minutes < 0) return std::nullopt;
        offsetMinutes = (text[i] == u'-' ? -1 : 1) * (hours * 60 + minutes);
    } else {
        return std::nullopt;
    }
    return wallClockMsecs(wall->first, wall->second) + millis - qint64(offsetMinutes) * 60 * 1000;
}

}  // namespace

std::optional<std::pair<QDate, QTime>> storedForm(QStringView text) { return storedFormOf(text); }

std::optional<std::pair<QDate, QTime>> storedForm(QByteArrayView utf8) { return storedFormOf(utf8); }

std::optional<int> storedFormMsecsIntoHour(QByteArrayView utf8) { return msecsIntoHourOf(utf8); }

QDateTime parseIfNotNull(const QString& text) {
    if (isNullOrWhiteSpace(text)) return {};
    if (const auto stored = storedForm(text)) return localDateTime(stored->first, stored->second);
    if (const auto moment = offsetFormOf(text)) return QDateTime::fromMSecsSinceEpoch(*moment, Qt::LocalTime);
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
    date = date.addDays(msecsOfDay / kMsecsPerDay);
    msecsOfDay %= kMsecsPerDay;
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
