#pragma once

#include <QByteArrayView>
#include <QDateTime>
#include <QHash>
#include <array>
#include <optional>
#include <string>

#include "pkg_utils/utils/local_instant.h"

// Turns the many local wall-clock times of one read into QDateTime exactly as
// DateTimeUtils::localDateTime does, at a fraction of its cost. A local QDateTime built from
// its wall-clock fields costs the C library an mktime, a search over the zone's rules; built
// from its instant it costs only the localtime every local QDateTime needs. Away from a clock
// change a wall-clock hour lies a fixed offset from UTC, so its instants are a subtraction:
// once per hour it meets, the converter checks that the offset holds over that hour and two
// hours either side (so no skipped or repeated time reaches it) and then converts that hour's
// times by their instant; the hours of a clock change, and years outside those the C library
// converts, go by their fields. What it learns of the zone it keeps until the zone changes: TZ
// set to another value, or, while TZ is unset, the system's zone file replaced, which the C
// library reads again then too. So one converter per thread serves every read.
class LocalTimeConverter {
public:
    // The calling thread's converter: a sync cycle's rows and answers, each read on its own,
    // learn each hour's offset once instead of once per read.
    static LocalTimeConverter& ofThisThread();

    QDateTime toDateTime(const QDate& date, const QTime& time);
    // The same time without its QDateTime: away from a clock change no zone look-up at all.
    LocalInstant toLocalInstant(const QDate& date, const QTime& time);
    // A valid time's toMSecsSinceEpoch, which for a local QDateTime costs Qt an mktime each
    // call: away from a clock change the converter's offset of its hour gives the same number.
    qint64 msecsSinceEpoch(const QDateTime& time);

    // The stored times one read meets (a statement's rows), kept as instants exactly as the
    // thread's converter gives them from their fields. A read's times mostly share a few
    // hours: once the converter found the offset of an hour steady, the read takes the later
    // texts of that date and hour by their minutes, seconds and milliseconds alone, with no
    // calendar, hash or zone to look up. So the read checks the zone as it meets each new
    // hour, not each time: a change of zone halfway applies from the next hour it meets.
    class StoredTimesOfOneRead {
    public:
        // The instant of a text in the stored form ("2024-03-05T09:07:03.123", or without the
        // milliseconds or the time); nullopt for any other text, which parseIfNotNull reads.
        std::optional<LocalInstant> instantOf(QByteArrayView utf8);

    private:
        // The length of the date and hour a stored time starts with ("2024-03-05T09").
        static constexpr qsizetype kHourText = 13;

        // An hour whose offset held steady: its text, its start on the wall clock and its
        // offset, both in milliseconds.
        struct SteadyHour {
            std::array<char, kHourText> text{};
            qint64 wallStart = 0;
            qint64 offset = 0;
        };

        void learn(QByteArrayView utf8, const QDate& date, const QTime& time, int offsetSeconds);

        // The two hours learnt last: a sale made in one hour and finished or changed in the
        // next keeps both at hand.
        std::array<SteadyHour, 2> hours_{};
        qsizetype hoursKnown_ = 0;
        qsizetype nextHour_ = 0;
    };

private:
    // Which zone the C library converts in: TZ's value (absent when unset) and, while TZ is
    // unset, the identity of the system's zone file as the C library checks it.
    struct Zone {
        bool tzSet = false;
        std::string tz;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 modified = 0;

        bool operator==(const Zone&) const = default;
        // The zone of that value of TZ (null when unset).
        static Zone current(const char* tz);
    };

    // Forgets the hours learnt in another zone than the current one, and has the C library
    // read the current one, as Qt has it do before each conversion.
    void followZone();
    // The offset from UTC, in seconds, of that wall-clock time when its hour lies away from a
    // clock change in the years the C library converts; else nullopt, for the conversion by fields.
    std::optional<int> offsetOf(const QDate& date, const QTime& time);
    // The instant of that wall-clock time, given what offsetOf gave for it.
    static LocalInstant instantWithOffset(const QDate& date, const QTime& time, std::optional<int> offset);
    // The offset from UTC, in seconds, of every time of that local hour (counted from the
    // epoch in wall-clock time), or nullopt when it does not hold steady around it.
    static std::optional<int> steadyOffset(qint64 hour);

    QHash<qint64, std::optional<int>> offsets_;
    // The hour met last, looked up again without the hash: a row's times and the rows that
    // follow mostly fall in the same hour.
    qint64 lastHour_ = -1;
    std::optional<int> lastOffset_;
    // The zone the hours above were learnt in; none before the first conversion.
    std::optional<Zone> zone_;
};
