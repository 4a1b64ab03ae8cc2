#include "pkg_utils/utils/local_instant.h"

#include <utility>

namespace local_instant {
namespace {

constexpr qint64 kMsecsPerDay = 24 * 60 * 60 * 1000;

qint64 epochJulianDay() { return QDate(1970, 1, 1).toJulianDay(); }

qint64 wallMsecs(const QDateTime& local) {
    return (local.date().toJulianDay() - epochJulianDay()) * kMsecsPerDay + local.time().msecsSinceStartOfDay();
}

// The wall clock's day counted from 1970-01-01 (back from it before it) and the milliseconds
// into that day.
std::pair<qint64, int> dayAndTime(qint64 wall) {
    qint64 day = wall / kMsecsPerDay;
    qint64 rest = wall % kMsecsPerDay;
    if (rest < 0) --day, rest += kMsecsPerDay;
    return {day, int(rest)};
}

}  // namespace
}  // namespace local_instant

LocalInstant LocalInstant::fromDateTime(const QDateTime& local) {
    if (!local.isValid()) return {};
    return fromInstantAndWallClock(local.toMSecsSinceEpoch(), local_instant::wallMsecs(local));
}

LocalInstant LocalInstant::fromInstantAndWallClock(qint64 instantMsecs, qint64 wallMsecs) {
    LocalInstant t;
    t.instant_ = instantMsecs;
    t.offset_ = qint32(wallMsecs - instantMsecs);
    t.valid_ = true;
    return t;
}

QDate LocalInstant::date() const {
    if (!valid_) return {};
    return QDate::fromJulianDay(local_instant::epochJulianDay() + local_instant::dayAndTime(wall()).first);
}

QTime LocalInstant::time() const {
    if (!valid_) return {};
    return QTime::fromMSecsSinceStartOfDay(local_instant::dayAndTime(wall()).second);
}

QDateTime LocalInstant::toDateTime() const {
    return valid_ ? QDateTime::fromMSecsSinceEpoch(instant_, Qt::LocalTime) : QDateTime();
}
