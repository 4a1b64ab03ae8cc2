#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QTypeInfo>

// A local time as a long read takes it from storage: the instant it stands for and the wall
// clock's reading of it, two numbers. A local QDateTime costs a look-up of the zone under
// Qt's zone lock when it is made, which a year's list of sales would pay for every row it
// reads; a LocalInstant shows its date and time and orders by its instant without one, and
// makes the QDateTime only when one is asked for (the rows on screen). LocalTimeConverter
// makes them from stored times.
class LocalInstant {
public:
    // Null: an absent time.
    LocalInstant() = default;
    // A local time's instant and wall clock as that QDateTime gives them; a null or invalid
    // QDateTime gives a null LocalInstant.
    static LocalInstant fromDateTime(const QDateTime& local);
    // Only for LocalTimeConverter, which checked that the zone reads that instant as that
    // wall-clock time: milliseconds since the epoch, and since 1970-01-01T00:00 on the wall.
    static LocalInstant fromInstantAndWallClock(qint64 instantMsecs, qint64 wallMsecs);

    bool isNull() const { return !valid_; }
    // The wall-clock date and time; invalid when null.
    QDate date() const;
    QTime time() const;
    qint64 toMSecsSinceEpoch() const { return instant_; }
    // The local QDateTime of that instant (a null one when null), equal to the one the
    // conversion of the stored date and time by fields gives.
    QDateTime toDateTime() const;

    // As QDateTime compares: by instant.
    bool operator==(const LocalInstant& other) const { return valid_ == other.valid_ && instant_ == other.instant_; }

private:
    qint64 wall() const { return instant_ + offset_; }

    qint64 instant_ = 0;
    // The wall clock's lead on UTC, a zone's offset: kept narrow, so that a year's rows of times
    // take two words per time.
    qint32 offset_ = 0;
    bool valid_ = false;
};

Q_DECLARE_TYPEINFO(LocalInstant, Q_PRIMITIVE_TYPE);
