/*
 * Builds the date texts piece by piece from padded numbers, with no locale or format string
 * involved, and works out weekday names, local midnight and elapsed time. The longer texts are put
 * together from the shorter ones, so a change to a date helper also shows in the date-time forms.
 * Fields come straight from the value's date() and time(), with no zone conversion on the way.
 */
#include "pkg_utils/extensions/date_time_extension.h"

#include <cstdlib>

#include "pkg_utils/utils/date_time_utils.h"

namespace date_time_extension_detail {

QString twoDigits(int value) { return QString::number(value).rightJustified(2, u'0'); }

// "y" writes the year with as many digits as it has; "yyyy" pads it to four.
QString year(const QDate& date, int minDigits) {
    const int y = date.year();
    // The sign is taken off before padding and put back after, so the zeros land between it and
    // the digits: year -44 with four digits gives "-0044".
    const QString digits = QString::number(std::abs(y)).rightJustified(minDigits, u'0');
    return y < 0 ? u'-' + digits : digits;
}

QString shortYear(const QDate& date) { return twoDigits(std::abs(date.year()) % 100); }

// The result ends in a slash, so callers append the year directly.
QString dayMonth(const QDate& date) {
    return twoDigits(date.day()) + u'/' + twoDigits(date.month()) + u'/';
}

QString hourMinute(const QTime& time) {
    return twoDigits(time.hour()) + u':' + twoDigits(time.minute());
}

QString dateHourMinute(const QDate& date, const QTime& time) {
    return dayMonth(date) + year(date, 1) + u' ' + hourMinute(time);
}

}  // namespace date_time_extension_detail

namespace dted = date_time_extension_detail;

namespace DateTimeExtension {

QString formatted(const QDateTime& dateTime) { return dted::dateHourMinute(dateTime.date(), dateTime.time()); }

QString formatted(const LocalInstant& time) { return dted::dateHourMinute(time.date(), time.time()); }

QString formattedOnlyDate(const QDateTime& dateTime) {
    return dted::dayMonth(dateTime.date()) + dted::year(dateTime.date(), 1);
}

QString formattedOnlyShortDateTime(const QDateTime& dateTime) {
    return formattedOnlyShortDate(dateTime) + u' ' + dted::hourMinute(dateTime.time());
}

QString formattedOnlyShortDate(const QDateTime& dateTime) {
    return dted::dayMonth(dateTime.date()) + dted::shortYear(dateTime.date());
}

QString toNFeDate(const QDateTime& dateTime) {
    const QDate date = dateTime.date();
    return dted::year(date, 4) + u'-' + dted::twoDigits(date.month()) + u'-' +
           dted::twoDigits(date.day());
}

QString toNFeDateTime(const QDateTime& dateTime) {
    const QTime time = dateTime.time();
    const int minutes = dateTime.offsetFromUtc() / 60;
    // The sign is read from `minutes` and the digits from its absolute value, because a negative
    // remainder would spoil the padding. An offset of -12600 s is -210 minutes, so 210 / 60 = 3
    // and 210 % 60 = 30 give "-03:30". Zero takes the plus sign.
    const int absolute = std::abs(minutes);
    return toNFeDate(dateTime) + u'T' + dted::twoDigits(time.hour()) + u':' +
           dted::twoDigits(time.minute()) + u':' + dted::twoDigits(time.second()) +
           (minutes < 0 ? u'-' : u'+') + dted::twoDigits(absolute / 60) + u':' +
           dted::twoDigits(absolute % 60);
}

QString shortWeekdayDescription(const QDateTime& dateTime) {
    static const char16_t* const names[] = {u"Seg", u"Ter", u"Qua", u"Qui",
                                            u"Sex", u"Sáb", u"Dom"};
    // dayOfWeek() counts from 1 for Monday to 7 for Sunday, hence the list order and the minus
    // one.
    return QString::fromUtf16(names[dateTime.date().dayOfWeek() - 1]);
}

QString longWeekdayDescription(const QDateTime& dateTime) {
    static const char16_t* const names[] = {u"Segunda-feira", u"Terça-feira", u"Quarta-feira",
                                            u"Quinta-feira",  u"Sexta-feira", u"Sábado",
                                            u"Domingo"};
    return QString::fromUtf16(names[dateTime.date().dayOfWeek() - 1]);
}

QDateTime resetTime(const QDateTime& dateTime) {
    return DateTimeUtils::localDateTime(dateTime.date(), QTime(0, 0));
}

std::chrono::milliseconds elapsedTime(const QDateTime& dateTime, const QDateTime& now) {
    // msecsTo compares instants, so a UTC value and a local `now` can be mixed.
    return std::chrono::milliseconds(dateTime.msecsTo(now));
}

QString elapsedTimeDisplay(const QDateTime& dateTime, const QDateTime& now) {
    using namespace std::chrono;
    const milliseconds elapsed = elapsedTime(dateTime, now);
    const auto unit = [](long long count, const char* singular, const char* plural) {
        // Zero takes the singular, as in "0 segundo".
        return QString::number(count) + u' ' + QString::fromLatin1(count > 1 ? plural : singular);
    };
    // duration_cast cuts toward zero, so a value in the future never reaches a unit above.
    if (const auto days = duration_cast<hours>(elapsed).count() / 24; days > 0) {
        return unit(days, "dia", "dias");
    }
    if (const auto h = duration_cast<hours>(elapsed).count(); h > 0) return unit(h, "hora", "horas");
    if (const auto m = duration_cast<minutes>(elapsed).count(); m > 0) {
        return unit(m, "minuto", "minutos");
    }
    // Zero passes here, unlike in the units above, so a value just read still gets a text. A value
    // 1500 ms ahead casts to -1 and falls through to the empty text.
    if (const auto s = duration_cast<seconds>(elapsed).count(); s >= 0) {
        return unit(s, "segundo", "segundos");
    }
    return QStringLiteral("");
}

}  // namespace DateTimeExtension
