/*
 * Keeps a local time as an instant plus the wall clock's offset from it, and derives the date and
 * time by splitting their sum into days and milliseconds. No zone is consulted until toDateTime.
 */
#include "pkg_utils/utils/local_instant.h"

#include <utility>

#include "pkg_utils/utils/date_time_utils.h"

namespace local_instant {
namespace {

// The wall clock's day counted from 1970-01-01 (back from it before it) and the milliseconds
// into that day.
std::pair<qint64, int> dayAndTime(qint64 wall) {
    qint64 day = wall / DateTimeUtils::kMsecsPerDay;
    qint64 rest = wall % DateTimeUtils::kMsecsPerDay;
    // Division truncates toward zero, so times before 1970 need a step back: -1 ms gives day 0 and
    // rest -1, which becomes day -1 and 86,399,999.
    if (rest < 0) --day, rest += DateTimeUtils::kMsecsPerDay;
    return {day, int(rest)};
}

}  // namespace
}  // namespace local_instant

LocalInstant LocalInstant::fromDateTime(const QDateTime& local) {
    if (!local.isValid()) return {};
    return fromInstantAndWallClock(local.toMSecsSinceEpoch(), DateTimeUtils::wallClockMsecs(local.date(), local.time()));
}

LocalInstant LocalInstant::fromInstantAndWallClock(qint64 instantMsecs, qint64 wallMsecs) {
    LocalInstant t;
    t.instant_ = instantMsecs;
    // A wall clock three hours behind UTC gives -10,800,000, well within 32 bits.
    t.offset_ = qint32(wallMsecs - instantMsecs);
    t.valid_ = true;
    return t;
}

QDate LocalInstant::date() const {
    if (!valid_) return {};
    return QDate::fromJulianDay(DateTimeUtils::kJulianDayOfTheEpoch + local_instant::dayAndTime(wall()).first);
}

QTime LocalInstant::time() const {
    if (!valid_) return {};
    return QTime::fromMSecsSinceStartOfDay(local_instant::dayAndTime(wall()).second);
}

QDateTime LocalInstant::toDateTime() const {
    return valid_ ? QDateTime::fromMSecsSinceEpoch(instant_, Qt::LocalTime) : QDateTime();
}
