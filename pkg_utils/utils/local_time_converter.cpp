#include "pkg_utils/utils/local_time_converter.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "pkg_utils/utils/date_time_utils.h"

namespace {

constexpr qint64 kMsecsPerHour = 60 * 60 * 1000;
// Away from a clock change by more than the change itself, a wall-clock time is neither
// skipped nor lived twice. Probed every hour up to two hours round the hour, the largest
// daylight-saving change, and once more a day and two hours away, so that a change of zone
// of up to a day near the hour is seen too.
constexpr qint64 kNear = 2 * kMsecsPerHour;
constexpr qint64 kFar = 26 * kMsecsPerHour;
// Hours one converter remembers (seven years of them); past this it starts over, so a read of
// times spread over centuries keeps its memory bounded.
constexpr qsizetype kRememberedHours = 7 * 366 * 24;

// The years whose local times Qt converts through the C library; outside them it applies
// rules of its own, which the conversion by fields keeps. Compared by day: the year alone
// costs a calendar computation on every time a long read meets.
bool inConvertedYears(const QDate& date) {
    static const qint64 first = QDate(1971, 1, 1).toJulianDay();
    static const qint64 end = QDate(2037, 1, 1).toJulianDay();
    return date.toJulianDay() >= first && date.toJulianDay() < end;
}

// The zone's offset from UTC at that instant, in seconds, as Qt's local times take it from
// the C library. localtime alone: mktime would change the guess the C library starts its
// next search from, and with it how a time lived twice is read afterwards.
std::optional<int> offsetAt(qint64 instantMsecs) {
    const time_t seconds = time_t(instantMsecs / 1000);
    tm fields{};
    if (!localtime_r(&seconds, &fields)) return std::nullopt;
    return int(fields.tm_gmtoff);
}

}  // namespace

LocalTimeConverter& LocalTimeConverter::ofThisThread() {
    thread_local LocalTimeConverter converter;
    return converter;
}

LocalTimeConverter::Zone LocalTimeConverter::Zone::current(const char* tz) {
    Zone zone;
    if (tz) {
        zone.tzSet = true;
        zone.tz = tz;
        return zone;
    }
    // The file the C library falls back on, and what it compares to notice it was replaced.
    struct stat file {};
    if (stat("/etc/localtime", &file) == 0) {
        zone.device = quint64(file.st_dev);
        zone.inode = quint64(file.st_ino);
        zone.modified = qint64(file.st_mtim.tv_sec) * 1000000000 + file.st_mtim.tv_nsec;
    }
    return zone;
}

void LocalTimeConverter::followZone() {
    // std::getenv, not qgetenv: no lock and no copy on every time converted.
    const char* tz = std::getenv("TZ");
    // The TZ the hours were learnt under, compared as it stands: the application pins TZ at
    // start-up, so this is the path of every time converted.
    if (tz && zone_ && zone_->tzSet && zone_->tz == tz) return;
    Zone zone = Zone::current(tz);
    if (zone_ && *zone_ == zone) return;
    // localtime_r, which the offsets are read with, does not look at TZ again by itself.
    tzset();
    offsets_.clear();
    lastHour_ = -1;
    lastOffset_.reset();
    zone_ = std::move(zone);
}

QDateTime LocalTimeConverter::toDateTime(const QDate& date, const QTime& time) {
    const std::optional<int> offset = offsetOf(date, time);
    if (!offset) return DateTimeUtils::localDateTime(date, time);
    return QDateTime::fromMSecsSinceEpoch(DateTimeUtils::wallClockMsecs(date, time) - qint64(*offset) * 1000,
                                          Qt::LocalTime);
}

qint64 LocalTimeConverter::msecsSinceEpoch(const QDateTime& time) {
    if (time.timeSpec() != Qt::LocalTime) return time.toMSecsSinceEpoch();
    const QDate date = time.date();
    const QTime clock = time.time();
    // Near a clock change a wall-clock time may be lived twice; only the QDateTime knows which.
    const std::optional<int> offset = offsetOf(date, clock);
    if (!offset) return time.toMSecsSinceEpoch();
    return DateTimeUtils::wallClockMsecs(date, clock) - qint64(*offset) * 1000;
}

LocalInstant LocalTimeConverter::toLocalInstant(const QDate& date, const QTime& time) {
    return instantWithOffset(date, time, offsetOf(date, time));
}

LocalInstant LocalTimeConverter::instantWithOffset(const QDate& date, const QTime& time, std::optional<int> offset) {
    if (!offset) return LocalInstant::fromDateTime(DateTimeUtils::localDateTime(date, time));
    const qint64 wall = DateTimeUtils::wallClockMsecs(date, time);
    return LocalInstant::fromInstantAndWallClock(wall - qint64(*offset) * 1000, wall);
}

std::optional<LocalInstant> LocalTimeConverter::StoredTimesOfOneRead::instantOf(QByteArrayView utf8) {
    if (utf8.size() > kHourText) {
        for (qsizetype i = 0; i < hoursKnown_; ++i) {
            const SteadyHour& hour = hours_[i];
            if (std::memcmp(utf8.data(), hour.text.data(), kHourText) != 0) continue;
            // The date and hour are those of a text read in the stored form; the rest decides.
            const std::optional<int> intoHour = DateTimeUtils::storedFormMsecsIntoHour(utf8);
            if (!intoHour) return std::nullopt;
            const qint64 wall = hour.wallStart + *intoHour;
            return LocalInstant::fromInstantAndWallClock(wall - hour.offset, wall);
        }
    }
    const auto stored = DateTimeUtils::storedForm(utf8);
    if (!stored) return std::nullopt;
    const auto& [date, time] = *stored;
    const std::optional<int> offset = ofThisThread().offsetOf(date, time);
    if (offset && utf8.size() > kHourText) learn(utf8, date, time, *offset);
    return instantWithOffset(date, time, offset);
}

void LocalTimeConverter::StoredTimesOfOneRead::learn(QByteArrayView utf8, const QDate& date, const QTime& time,
                                                     int offsetSeconds) {
    SteadyHour& hour = hours_[nextHour_];
    nextHour_ = (nextHour_ + 1) % qsizetype(hours_.size());
    hoursKnown_ = std::min(hoursKnown_ + 1, qsizetype(hours_.size()));
    std::memcpy(hour.text.data(), utf8.data(), kHourText);
    hour.wallStart = DateTimeUtils::wallClockMsecs(date, QTime(time.hour(), 0));
    hour.offset = qint64(offsetSeconds) * 1000;
}

std::optional<int> LocalTimeConverter::offsetOf(const QDate& date, const QTime& time) {
    if (!date.isValid() || !time.isValid() || !inConvertedYears(date)) return std::nullopt;
    followZone();
    const qint64 hour = DateTimeUtils::wallClockMsecs(date, time) / kMsecsPerHour;
    if (hour != lastHour_) {
        auto it = offsets_.constFind(hour);
        if (it == offsets_.cend()) {
            if (offsets_.size() >= kRememberedHours) offsets_.clear();
            it = offsets_.insert(hour, steadyOffset(hour));
        }
        lastHour_ = hour;
        lastOffset_ = *it;
    }
    return lastOffset_;
}

std::optional<int> LocalTimeConverter::steadyOffset(qint64 hour) {
    const qint64 first = hour * kMsecsPerHour;
    // The offset at the instant the hour would start at if the wall clock were UTC lies within
    // a day of the hour's own; the hour's own is the one that gives back its own instant.
    const std::optional<int> guess = offsetAt(first);
    if (!guess) return std::nullopt;
    const int offset = *guess;
    const qint64 start = first - qint64(offset) * 1000;
    for (qint64 probe = start - kNear; probe <= start + kMsecsPerHour + kNear; probe += kMsecsPerHour) {
        if (offsetAt(probe) != offset) return std::nullopt;
    }
    if (offsetAt(start - kFar) != offset || offsetAt(start + kMsecsPerHour + kFar) != offset) return std::nullopt;
    return offset;
}
