#include "pkg_utils/utils/local_time_converter.h"

#include <gtest/gtest.h>

#include <time.h>

#include "pkg_utils/utils/date_time_utils.h"
#include "testing/scoped_environment_variable.h"

namespace local_time_converter_test {

// Days round clock changes of zones with every kind of change: Brazil's at midnight (a skipped
// hour, then an hour lived twice), half an hour (Lord Howe), two hours (Troll), daylight saving
// written as a negative offset (Dublin), a whole day skipped (Apia); a zone without changes; and
// the years before and after those whose local times Qt takes from the C library.
struct ZoneCase {
    const char* zone;
    QDate from;
    int days;
};

const ZoneCase kZoneCases[] = {
    {"America/Sao_Paulo", QDate(2017, 10, 13), 4}, {"America/Sao_Paulo", QDate(2018, 2, 16), 4},
    {"America/Sao_Paulo", QDate(2018, 11, 2), 4},  {"America/Sao_Paulo", QDate(2019, 2, 15), 4},
    {"Australia/Lord_Howe", QDate(2019, 4, 5), 3}, {"Australia/Lord_Howe", QDate(2019, 10, 5), 3},
    {"Antarctica/Troll", QDate(2019, 3, 30), 3},   {"Antarctica/Troll", QDate(2019, 10, 26), 3},
    {"Europe/Dublin", QDate(2019, 3, 30), 3},      {"Europe/Dublin", QDate(2019, 10, 26), 3},
    {"Pacific/Apia", QDate(2011, 12, 28), 4},      {"UTC", QDate(2019, 6, 1), 2},
    {"America/Sao_Paulo", QDate(1969, 12, 30), 4}, {"America/Sao_Paulo", QDate(2036, 12, 30), 4},
};

// Every time, one by one as a read meets them, comes out as the conversion by fields gives it:
// the same instant, kind, offset, wall clock and daylight flag, a skipped time moved past the gap;
// kept as an instant, it shows that wall clock and gives back that QDateTime.
TEST(LocalTimeConverter, ConvertsEveryTimeAsTheConversionByFieldsDoes) {
    ScopedEnvironmentVariable tz("TZ");
    for (const ZoneCase& c : kZoneCases) {
        tz.set(c.zone);
        tzset();
        LocalTimeConverter converter;
        LocalTimeConverter instants;
        const QDateTime start(c.from, QTime(0, 0), Qt::UTC);
        // A step that is no divisor of an hour reaches every minute of it over the days.
        for (qint64 s = 0; s < c.days * 24LL * 3600; s += 7 * 60 + 13) {
            const QDateTime wall = start.addSecs(s);
            const QTime time = wall.time().addMSecs(int(s % 1000));
            const QDateTime got = converter.toDateTime(wall.date(), time);
            const QDateTime expected = DateTimeUtils::localDateTime(wall.date(), time);
            const std::string what = std::string(c.zone) + " " + wall.toString(Qt::ISODate).toStdString();
            ASSERT_TRUE(expected.isValid()) << what << ": a skipped time moves past the gap, however long";
            ASSERT_EQ(got.toMSecsSinceEpoch(), expected.toMSecsSinceEpoch()) << what;
            ASSERT_EQ(got.timeSpec(), Qt::LocalTime) << what;
            ASSERT_EQ(got.offsetFromUtc(), expected.offsetFromUtc()) << what;
            ASSERT_EQ(got.date(), expected.date()) << what;
            ASSERT_EQ(got.time(), expected.time()) << what;
            ASSERT_EQ(got.isDaylightTime(), expected.isDaylightTime()) << what;

            const LocalInstant instant = instants.toLocalInstant(wall.date(), time);
            ASSERT_FALSE(instant.isNull()) << what;
            ASSERT_EQ(instant.toMSecsSinceEpoch(), expected.toMSecsSinceEpoch()) << what;
            ASSERT_EQ(instant.date(), expected.date()) << what;
            ASSERT_EQ(instant.time(), expected.time()) << what;
            const QDateTime back = instant.toDateTime();
            ASSERT_EQ(back, expected) << what;
            ASSERT_EQ(back.timeSpec(), Qt::LocalTime) << what;
            ASSERT_EQ(back.offsetFromUtc(), expected.offsetFromUtc()) << what;
            ASSERT_EQ(back.toString(Qt::ISODateWithMs), expected.toString(Qt::ISODateWithMs)) << what;
            ASSERT_EQ(back.isDaylightTime(), expected.isDaylightTime()) << what;
        }
    }
    tz.set(QByteArray());
    tzset();
}

// Every instant round the clock changes, both times of an hour lived twice among them, gives
// back its own number from its local QDateTime, and from the UTC and fixed-offset QDateTimes
// that compare equal to it.
TEST(LocalTimeConverter, MsecsSinceEpochOfEveryTimeIsItsInstant) {
    ScopedEnvironmentVariable tz("TZ");
    for (const ZoneCase& c : kZoneCases) {
        tz.set(c.zone);
        tzset();
        LocalTimeConverter converter;
        const qint64 start = QDateTime(c.from, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        for (qint64 ms = 0; ms < c.days * 24LL * 3600 * 1000; ms += (7 * 60 + 13) * 1000 + 7) {
            const qint64 instant = start + ms;
            const QDateTime local = QDateTime::fromMSecsSinceEpoch(instant, Qt::LocalTime);
            const std::string what = std::string(c.zone) + " " + local.toString(Qt::ISODateWithMs).toStdString();
            ASSERT_EQ(converter.msecsSinceEpoch(local), instant) << what;
            ASSERT_EQ(converter.msecsSinceEpoch(local.toUTC()), instant) << what;
            ASSERT_EQ(converter.msecsSinceEpoch(local.toOffsetFromUtc(-3 * 3600)), instant) << what;
        }
    }
    tz.set(QByteArray());
    tzset();
}

// A null instant is an absent time, whatever it is asked; two instants are equal as their
// QDateTimes are, by the instant, whatever wall clock they were read in.
TEST(LocalInstant, NullAndEquality) {
    const LocalInstant nulo;
    EXPECT_TRUE(nulo.isNull());
    EXPECT_TRUE(nulo.toDateTime().isNull());
    EXPECT_FALSE(nulo.date().isValid());
    EXPECT_FALSE(nulo.time().isValid());
    EXPECT_TRUE(LocalInstant::fromDateTime(QDateTime()).isNull());
    EXPECT_EQ(nulo, LocalInstant());

    ScopedEnvironmentVariable tz("TZ");
    tz.set("America/Sao_Paulo");
    tzset();
    const QDateTime local = DateTimeUtils::localDateTime(QDate(2024, 3, 5), QTime(9, 7, 3, 123));
    const LocalInstant lido = LocalTimeConverter().toLocalInstant(QDate(2024, 3, 5), QTime(9, 7, 3, 123));
    EXPECT_EQ(lido, LocalInstant::fromDateTime(local));
    EXPECT_EQ(lido, LocalInstant::fromDateTime(local.toUTC())) << "the same instant";
    EXPECT_FALSE(lido == nulo);
    EXPECT_FALSE(lido == LocalInstant::fromDateTime(local.addMSecs(1)));
    tz.set(QByteArray());
    tzset();
}

// Times met out of order, as the columns of a row are, still come out right, and what one
// converter learnt of a zone does not reach a converter made after the zone changed.
TEST(LocalTimeConverter, TimesOutOfOrderAndAChangeOfZoneBetweenConverters) {
    ScopedEnvironmentVariable tz("TZ");
    tz.set("America/Sao_Paulo");
    tzset();
    const QList<std::pair<QDate, QTime>> times{
        {QDate(2018, 11, 4), QTime(1, 30)}, {QDate(2018, 11, 3), QTime(23, 59, 59, 999)},
        {QDate(2018, 11, 4), QTime(0, 30)}, {QDate(2024, 3, 5), QTime(9, 7, 3, 123)},
        {QDate(2018, 11, 4), QTime(1, 45)}, {QDate(2024, 3, 5), QTime(9, 59)},
    };
    LocalTimeConverter converter;
    for (const auto& [date, time] : times)
        EXPECT_EQ(converter.toDateTime(date, time), DateTimeUtils::localDateTime(date, time)) << date.toString().toStdString();
    EXPECT_EQ(converter.toDateTime(QDate(2018, 11, 4), QTime(0, 30)).time(), QTime(1, 30)) << "the skipped hour";
    EXPECT_EQ(converter.toDateTime(QDate(2024, 3, 5), QTime(9, 7)).offsetFromUtc(), -3 * 3600);

    tz.set("UTC");
    tzset();
    LocalTimeConverter next;
    EXPECT_EQ(next.toDateTime(QDate(2024, 3, 5), QTime(9, 7)).offsetFromUtc(), 0);
    EXPECT_EQ(next.toDateTime(QDate(2018, 11, 4), QTime(0, 30)).time(), QTime(0, 30));
    tz.set(QByteArray());
    tzset();
}

// The thread's converter serves read after read: the moments of Brazil's daylight-saving years
// (a skipped hour at midnight, an hour lived twice) and of a year without it give, each time they
// are met again, the QDateTime and the texts the conversion by fields gives. A change of TZ in
// the middle, with nobody calling tzset, applies to the next time converted, also for hours
// learnt before it; so does TZ unset, the system's zone, and the way back.
TEST(LocalTimeConverter, TheThreadsConverterGivesTheSameTextsAcrossReadsAndFollowsAChangeOfZone) {
    const QList<std::pair<QDate, QTime>> moments{
        {QDate(2017, 10, 14), QTime(23, 59, 59, 999)}, {QDate(2017, 10, 15), QTime(0, 0)},
        {QDate(2017, 10, 15), QTime(0, 30)},           {QDate(2017, 10, 15), QTime(1, 0)},
        {QDate(2018, 2, 17), QTime(22, 30)},           {QDate(2018, 2, 17), QTime(23, 0)},
        {QDate(2018, 2, 17), QTime(23, 30, 15, 250)},  {QDate(2018, 2, 18), QTime(0, 0)},
        {QDate(2018, 11, 4), QTime(0, 30)},            {QDate(2019, 2, 16), QTime(23, 30)},
        {QDate(2019, 11, 3), QTime(0, 30)},            {QDate(2024, 3, 5), QTime(9, 7, 3, 123)},
        {QDate(2026, 12, 1), QTime(9, 0)},
    };
    const auto conferir = [&moments](const char* zone) {
        LocalTimeConverter& converter = LocalTimeConverter::ofThisThread();
        for (int leitura = 0; leitura < 2; ++leitura) {
            for (const auto& [date, time] : moments) {
                const QDateTime got = converter.toDateTime(date, time);
                const QDateTime expected = DateTimeUtils::localDateTime(date, time);
                const std::string what = std::string(zone) + " " + date.toString(Qt::ISODate).toStdString() + " " +
                                         time.toString(Qt::ISODateWithMs).toStdString();
                ASSERT_EQ(got, expected) << what;
                ASSERT_EQ(got.timeSpec(), Qt::LocalTime) << what;
                ASSERT_EQ(got.offsetFromUtc(), expected.offsetFromUtc()) << what;
                ASSERT_EQ(got.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")),
                          expected.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")))
                    << what;
                ASSERT_EQ(got.toString(Qt::ISODateWithMs), expected.toString(Qt::ISODateWithMs)) << what;
                ASSERT_EQ(converter.toLocalInstant(date, time).toDateTime(), expected) << what;
            }
        }
    };
    ScopedEnvironmentVariable tz("TZ");
    tz.set("America/Sao_Paulo");
    conferir("America/Sao_Paulo");
    EXPECT_EQ(LocalTimeConverter::ofThisThread().toDateTime(QDate(2018, 11, 4), QTime(0, 30)).time(), QTime(1, 30))
        << "the skipped hour moves past the gap";
    tz.set("Europe/Lisbon");
    conferir("Europe/Lisbon");
    EXPECT_EQ(LocalTimeConverter::ofThisThread().toDateTime(QDate(2024, 3, 5), QTime(9, 7)).offsetFromUtc(), 0);
    tz.set(QByteArray());
    conferir("the system's zone");
    tz.set("America/Sao_Paulo");
    conferir("America/Sao_Paulo again");
    EXPECT_EQ(LocalTimeConverter::ofThisThread().toDateTime(QDate(2024, 3, 5), QTime(9, 7)).offsetFromUtc(), -3 * 3600);
    tz.set(QByteArray());
    tzset();
}

// A read's texts, each met after a text of its date and hour, come out as the conversion by
// fields gives them, in zones with and without summer time, each read a new one after the zone
// changed: hours away from a change, the hour lived twice and the skipped one of Brazil's
// clock, the years the C library does not convert, a space for the "T" and a comma for the
// point; a text with an offset or any other form is left to parseIfNotNull, also after a text
// of its date and hour, however little it differs.
TEST(LocalTimeConverter, AReadsTextsOfAnHourItMetComeOutAsTheirConversionByFields) {
    const QList<QByteArray> hours{
        "2024-03-05T09", "2024-03-05 09", "2024-03-05T23", "2024-03-06T00", "2018-02-17T22", "2018-02-17T23",
        "2018-02-18T00", "2018-11-03T23", "2018-11-04T00", "2018-11-04T01", "2019-06-30T12", "1970-06-01T10",
        "2037-01-01T00", "2036-12-31T23",
    };
    const QList<QByteArray> rests{
        ":07:03.123", ":00:00", ":59:59.999", ":30:15,250", ":00:00.000",
        // Not in the stored form.
        ":07:03", ":60:00.000", ":07:60", ":07:03.12", ":07:03.1234", ":07:03;123", ":0a:03.123", "-07-03.123",
        ":07:03Z", ":07:03.123-03:00", ":07:03-0300", ":07", "", "x",
    };
    // Seen once: the fast path answers only after its hour was met.
    const QByteArray first = ":07:03";
    ScopedEnvironmentVariable tz("TZ");
    for (const char* zone : {"America/Sao_Paulo", "Europe/Lisbon", "UTC", "America/Sao_Paulo"}) {
        tz.set(zone);
        LocalTimeConverter::StoredTimesOfOneRead read;
        for (const QByteArray& hour : hours) {
            for (const QByteArray& rest : QList<QByteArray>{first} + rests) {
                const QByteArray text = hour + rest;
                const std::string what = std::string(zone) + " " + text.toStdString();
                const std::optional<LocalInstant> got = read.instantOf(text);
                const auto stored = DateTimeUtils::storedForm(QByteArrayView(text));
                ASSERT_EQ(got.has_value(), stored.has_value()) << what;
                if (!got) continue;
                const QDateTime expected = DateTimeUtils::parseIfNotNull(QString::fromLatin1(text));
                ASSERT_EQ(got->toMSecsSinceEpoch(), expected.toMSecsSinceEpoch()) << what;
                ASSERT_EQ(got->date(), expected.date()) << what;
                ASSERT_EQ(got->time(), expected.time()) << what;
                ASSERT_EQ(got->toDateTime().offsetFromUtc(), expected.offsetFromUtc()) << what;
            }
        }
    }
    tz.set(QByteArray());
    tzset();
}

}  // namespace local_time_converter_test
