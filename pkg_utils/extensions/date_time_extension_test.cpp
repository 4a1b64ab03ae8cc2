/*
 * Checks the date-time texts, local midnight and elapsed time of DateTimeExtension, together with
 * the parsing, local-time construction and zone pinning of DateTimeUtils that they work with. Many
 * results depend on the process time zone, so those tests first put a ZoneGuard in place and only
 * then build their dates. Expected values come mostly from the local() helper, which goes straight
 * to QDateTime and so stays independent of the functions under test. The historic Brazilian clock
 * changes of 2018 and 2019 supply the skipped and repeated hours.
 */
#include "pkg_utils/extensions/date_time_extension.h"

#include <gtest/gtest.h>

#include <ctime>

#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/date_time_utils.h"

namespace date_time_extension_test {

using namespace DateTimeExtension;

// Sets the process time zone for one test and restores the previous one afterwards.
class ZoneGuard {
public:
    // The old value is saved in the initializer list, before the body overwrites TZ. Whether TZ
    // was set at all is kept apart from its text, since an unset variable and an empty one both
    // read back as an empty array.
    explicit ZoneGuard(const char* zone)
        : hadZone_(qEnvironmentVariableIsSet("TZ")), previous_(qgetenv("TZ")) {
        qputenv("TZ", zone);
        // Changing the variable is not enough: tzset makes the C library read it again.
        tzset();
    }
    ~ZoneGuard() {
        if (hadZone_) {
            qputenv("TZ", previous_);
        } else {
            // A variable that was absent is removed again rather than left empty, because an empty
            // TZ is itself a setting and would hide the system zone from later tests.
            qunsetenv("TZ");
        }
        tzset();
    }

private:
    bool hadZone_;
    QByteArray previous_;
};

// The wall clock is read in the zone in force at the time of the call, so a ZoneGuard has to be
// alive before this is used for a zone-dependent expectation.
QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

TEST(DateTimeExtensionText, PtBrAndShortFormats) {
    // Single-digit day, month, hour and minute make a lost leading zero visible. The three seconds
    // must not show in any of these texts.
    const QDateTime t = local(2024, 3, 5, 9, 7, 3);
    EXPECT_EQ(formatted(t), QStringLiteral("05/03/2024 09:07"));
    EXPECT_EQ(formattedOnlyDate(t), QStringLiteral("05/03/2024"));
    EXPECT_EQ(formattedOnlyShortDateTime(t), QStringLiteral("05/03/24 09:07"));
    EXPECT_EQ(formattedOnlyShortDate(t), QStringLiteral("05/03/24"));
    EXPECT_EQ(toNFeDate(t), QStringLiteral("2024-03-05"));

    const QDateTime y2k = local(2000, 1, 1);
    EXPECT_EQ(formattedOnlyShortDate(y2k), QStringLiteral("01/01/00"));
    EXPECT_EQ(formattedOnlyDate(y2k), QStringLiteral("01/01/2000"));
    // "y" writes the digits the year has; the fiscal "yyyy" pads to four.
    EXPECT_EQ(formattedOnlyDate(local(987, 6, 7)), QStringLiteral("07/06/987"));
    EXPECT_EQ(toNFeDate(local(987, 6, 7)), QStringLiteral("0987-06-07"));
}

// The same instant is written twice, once as UTC and once as local time. 01:30 UTC on the 5th is
// 22:30 on the 4th at -03:00, so a hidden conversion would change the day as well as the hour.
TEST(DateTimeExtensionText, FieldsOfAUtcValueAreUtcFields) {
    ZoneGuard zone("America/Sao_Paulo");
    const QDateTime utc(QDate(2024, 3, 5), QTime(1, 30), Qt::UTC);
    EXPECT_EQ(formatted(utc), QStringLiteral("05/03/2024 01:30"));
    EXPECT_EQ(toNFeDateTime(utc), QStringLiteral("2024-03-05T01:30:00+00:00"));
    EXPECT_EQ(formatted(utc.toLocalTime()), QStringLiteral("04/03/2024 22:30"));
}

struct ZoneCase {
    const char* zone;
    const char* expected;
};

class ToNFeDateTimeTest : public ::testing::TestWithParam<ZoneCase> {};

// The wall clock stays 09:07:03 in each zone and only the suffix differs. The half-hour zones on
// both sides of UTC check that the minutes of a negative offset are written without a sign of
// their own.
TEST_P(ToNFeDateTimeTest, EndsWithTheSignedOffsetOfTheMachine) {
    ZoneGuard zone(GetParam().zone);
    EXPECT_EQ(toNFeDateTime(local(2024, 3, 5, 9, 7, 3)), QString::fromLatin1(GetParam().expected));
}

// POSIX zone strings carry the sign the other way round: "<-03>3" is UTC-03:00.
INSTANTIATE_TEST_SUITE_P(
    Zones, ToNFeDateTimeTest,
    ::testing::Values(ZoneCase{"America/Sao_Paulo", "2024-03-05T09:07:03-03:00"},
                      ZoneCase{"<-03>3", "2024-03-05T09:07:03-03:00"},
                      ZoneCase{"UTC0", "2024-03-05T09:07:03+00:00"},
                      ZoneCase{"<+0530>-5:30", "2024-03-05T09:07:03+05:30"},
                      ZoneCase{"<-0330>3:30", "2024-03-05T09:07:03-03:30"},
                      ZoneCase{"<+01>-1", "2024-03-05T09:07:03+01:00"}));

TEST(DateTimeExtensionText, WeekdayNames) {
    // 4 March 2024 is a Monday.
    const char16_t* shortNames[] = {u"Seg", u"Ter", u"Qua", u"Qui", u"Sex", u"Sáb", u"Dom"};
    const char16_t* longNames[] = {u"Segunda-feira", u"Terça-feira", u"Quarta-feira",
                                   u"Quinta-feira",  u"Sexta-feira", u"Sábado",
                                   u"Domingo"};
    for (int i = 0; i < 7; ++i) {
        // Noon on seven consecutive days, the 4th to the 10th, walks both name lists once from
        // Monday to Sunday.
        const QDateTime day = local(2024, 3, 4 + i, 12);
        EXPECT_EQ(shortWeekdayDescription(day), QString::fromUtf16(shortNames[i]));
        EXPECT_EQ(longWeekdayDescription(day), QString::fromUtf16(longNames[i]));
    }
}

TEST(DateTimeExtensionReset, LocalMidnightOfTheOwnCalendarDate) {
    ZoneGuard zone("America/Sao_Paulo");
    EXPECT_EQ(resetTime(local(2024, 3, 5, 23, 59, 59)), local(2024, 3, 5));
    // QDateTime equality compares instants, so the kind of the result needs a check of its own.
    EXPECT_EQ(resetTime(local(2024, 3, 5, 23, 59, 59)).timeSpec(), Qt::LocalTime);
    // 02:00 UTC on the 6th is still the 5th in Brazil, but the UTC date counts.
    const QDateTime utc(QDate(2024, 3, 6), QTime(2, 0), Qt::UTC);
    EXPECT_EQ(resetTime(utc), local(2024, 3, 6));
    EXPECT_EQ(resetTime(utc).timeSpec(), Qt::LocalTime);
    // Midnight did not exist on the day daylight saving began; the day still has a start.
    const QDateTime skipped = resetTime(local(2018, 11, 4, 12));
    ASSERT_TRUE(skipped.isValid());
    EXPECT_EQ(skipped.date(), QDate(2018, 11, 4));
    EXPECT_EQ(skipped.time(), QTime(1, 0));
}

TEST(DateTimeExtensionElapsed, LargestWholeUnit) {
    // A fixed `now` is passed in instead of the default current time, which keeps the results
    // independent of the clock. The offsets below are in seconds, negative for the past.
    const QDateTime now = local(2024, 3, 5, 12);
    const std::pair<qint64, const char*> cases[] = {
        {-90 * 60, "1 hora"},         {-(2 * 86400 + 23 * 3600), "2 dias"},
        {-86400, "1 dia"},            {-59, "59 segundos"},
        {-1, "1 segundo"},            {0, "0 segundo"},
        {-45 * 60, "45 minutos"},     {-60, "1 minuto"},
        {-5 * 3600, "5 horas"},       {10, ""},
        {-120, "2 minutos"}};
    // Units are cut, never rounded: 90 minutes give "1 hora", and 2 days and 23 hours are 71
    // hours, where 71 / 24 leaves "2 dias".
    for (const auto& [offset, expected] : cases) {
        EXPECT_EQ(elapsedTimeDisplay(now.addSecs(offset), now), QString::fromLatin1(expected))
            << offset;
    }
    // Less than a second ahead still counts as now; more than a second ahead is empty.
    EXPECT_EQ(elapsedTimeDisplay(now.addMSecs(900), now), QStringLiteral("0 segundo"));
    EXPECT_EQ(elapsedTimeDisplay(now.addMSecs(1500), now), QStringLiteral(""));
    EXPECT_EQ(elapsedTime(now.addSecs(-3), now), std::chrono::seconds(3));
    EXPECT_EQ(elapsedTime(now.addSecs(10), now), std::chrono::seconds(-10));
}

// Text made only of spaces counts as blank, yet a space before or after a real date is an error,
// so the parser must not trim what it accepts. The other rejected texts cover missing padding, a
// three-digit year, an incomplete offset, a fraction without digits and trailing characters.
TEST(DateTimeUtilsParse, BlankIsNullAndGarbageIsAFormatError) {
    EXPECT_TRUE(DateTimeUtils::parseIfNotNull(QString()).isNull());
    EXPECT_TRUE(DateTimeUtils::parseIfNotNull(QStringLiteral("  ")).isNull());
    for (const char* text : {"05/03/2024", "2024-3-5", "2024-03-05T1", "abc", "2024-03-05X",
                             "2024-03-05T12:00:00+3", " 2024-03-05", "123-03-05",
                             "2024-03-05T12:00:00.+03:00", "2024-03-05T12:00:00.123+03:0", "2024-03-05T12:00:00.123-03:00x",
                             "2024-03-05T12:00:00.123 "}) {
        EXPECT_THROW(DateTimeUtils::parseIfNotNull(QString::fromLatin1(text)), FormatException)
            << text;
    }
}

struct ParseCase {
    const char* text;
    QDateTime expected;
};

TEST(DateTimeUtilsParse, ReadsStoredTextsAsLocalTime) {
    // The guard comes before the table because the local() values in it are resolved as the table
    // is built.
    ZoneGuard zone("America/Sao_Paulo");
    // Fields past their range carry over instead of failing: January 32nd is February 1st, month
    // 13 is the next January and 24:00 is the next midnight. A text with an offset is converted to
    // the local clock: 12:00 at +05:30 is 06:30 UTC, which is 03:30 in São Paulo. Fraction digits
    // past the milliseconds are cut, so .9999999 gives 999 ms and does not move on to the next
    // second.
    const ParseCase cases[] = {
        {"2024-03-05", local(2024, 3, 5)},
        {"20240305", local(2024, 3, 5)},
        {"2024-03-05T12:00:00Z", local(2024, 3, 5, 9)},
        {"2024-03-05T12:00:00z", local(2024, 3, 5, 9)},
        {"2024-03-05 09:07:03", local(2024, 3, 5, 9, 7, 3)},
        {"2024-03-05T0907", local(2024, 3, 5, 9, 7)},
        {"2024-03-05T09", local(2024, 3, 5, 9)},
        {"2024-03-05T12:00:00+05:30", local(2024, 3, 5, 3, 30)},
        {"2024-03-05T12:00:00-0300", local(2024, 3, 5, 12)},
        {"2024-03-05T12:00:00-03", local(2024, 3, 5, 12)},
        {"2024-03-05T00:30:00Z", local(2024, 3, 4, 21, 30)},
        {"2024-01-32", local(2024, 2, 1)},
        {"2023-13-01", local(2024, 1, 1)},
        {"2024-03-05T24:00:00", local(2024, 3, 6)},
        {"+002024-03-05", local(2024, 3, 5)},
        {"2024-03-05T09:07:03.123", QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3, 123), Qt::LocalTime)},
        {"2024-03-05 09:07:03,5", QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3, 500), Qt::LocalTime)},
        {"2023-02-29T10:00:00.000", local(2023, 3, 1, 10)},
        {"2024-02-29T10:00:00.000", local(2024, 2, 29, 10)},
        {"2024-03-05T23:59:60.000", local(2024, 3, 6)},
        {"2018-11-04T00:30:00.000", local(2018, 11, 4, 1, 30)},  // the skipped hour of 2018
        // As the centralised base writes them: microseconds and an offset.
        {"2026-12-01T09:00:00.123456-03:00", QDateTime(QDate(2026, 12, 1), QTime(9, 0, 0, 123), Qt::LocalTime)},
        {"2019-01-15T10:00:00.000000-02:00", local(2019, 1, 15, 10)},  // summer time
        {"2024-03-05T01:00:00.9999999Z", QDateTime(QDate(2024, 3, 4), QTime(22, 0, 0, 999), Qt::LocalTime)},
        {"2024-03-05T12:00:00.5+05:30", QDateTime(QDate(2024, 3, 5), QTime(3, 30, 0, 500), Qt::LocalTime)},
        {"2024-03-05T12:00:00,25-0300", QDateTime(QDate(2024, 3, 5), QTime(12, 0, 0, 250), Qt::LocalTime)},
        {"2024-12-31T23:30:00.000+00", local(2024, 12, 31, 20, 30)},
        // The hour lived twice as summer time ended: the offset alone tells the two apart.
        {"2019-02-16T23:30:00.250000-02:00", QDateTime(QDate(2019, 2, 17), QTime(1, 30, 0, 250), Qt::UTC).toLocalTime()},
        {"2019-02-16T23:30:00.250000-03:00", QDateTime(QDate(2019, 2, 17), QTime(2, 30, 0, 250), Qt::UTC).toLocalTime()},
        {"1969-12-31T23:59:59.9-03:00", QDateTime(QDate(1970, 1, 1), QTime(2, 59, 59, 900), Qt::UTC).toLocalTime()},
        {"2024-03-05T12:00-03:00", local(2024, 3, 5, 12)},  // no seconds
    };
    for (const auto& c : cases) {
        const QDateTime parsed = DateTimeUtils::parseIfNotNull(QString::fromLatin1(c.text));
        EXPECT_EQ(parsed, c.expected) << c.text;
        // Comparing instants would let a UTC result pass, so the local kind is checked separately.
        EXPECT_EQ(parsed.timeSpec(), Qt::LocalTime) << c.text;
    }
    const QDateTime fraction =
        DateTimeUtils::parseIfNotNull(QStringLiteral("2024-03-05T09:07:03.123456"));
    // The fraction is a decimal part of a second, not a count of milliseconds: .123456 is cut to
    // 123 ms and ",5" means 500 ms.
    EXPECT_EQ(fraction.time(), QTime(9, 7, 3, 123));
    EXPECT_EQ(DateTimeUtils::parseIfNotNull(QStringLiteral("2024-03-05T09:07:03,5")).time(),
              QTime(9, 7, 3, 500));
}

// A wall-clock time the clock skipped stands for the instant as far past the gap as it lay into
// it, read with the offset before the skip: Brazil's hour at midnight as it always did, and the
// longer and shorter skips of other zones. A time lived twice keeps its wall clock.
TEST(DateTimeUtilsLocalDateTime, ASkippedTimeMovesPastTheGapByItsLength) {
    // Each row gives the skipped wall clock, the instant it must stand for and the wall clock
    // shown afterwards. On Lord Howe the gap is half an hour: 02:10 at the old +10:30 is 15:40 UTC
    // the day before, shown as 02:40 at the new +11:00. Apia left out the whole of 30 December
    // 2011, so noon that day shows as noon on the 31st.
    const struct {
        const char* zone;
        QDate date;
        QTime time;
        const char* instant;  // UTC
        QDate shownDate;
        QTime shownTime;
    } cases[] = {
        {"America/Sao_Paulo", QDate(2018, 11, 4), QTime(0, 0), "2018-11-04T03:00:00.000Z", QDate(2018, 11, 4), QTime(1, 0)},
        {"America/Sao_Paulo", QDate(2018, 11, 4), QTime(0, 30), "2018-11-04T03:30:00.000Z", QDate(2018, 11, 4), QTime(1, 30)},
        {"America/Sao_Paulo", QDate(2018, 11, 4), QTime(0, 59, 59, 999), "2018-11-04T03:59:59.999Z", QDate(2018, 11, 4),
         QTime(1, 59, 59, 999)},
        {"America/Sao_Paulo", QDate(2018, 11, 4), QTime(1, 0), "2018-11-04T03:00:00.000Z", QDate(2018, 11, 4), QTime(1, 0)},
        {"America/Sao_Paulo", QDate(2017, 10, 15), QTime(0, 10), "2017-10-15T03:10:00.000Z", QDate(2017, 10, 15), QTime(1, 10)},
        {"Australia/Lord_Howe", QDate(2019, 10, 6), QTime(2, 10), "2019-10-05T15:40:00.000Z", QDate(2019, 10, 6), QTime(2, 40)},
        {"Antarctica/Troll", QDate(2019, 3, 31), QTime(1, 30), "2019-03-31T01:30:00.000Z", QDate(2019, 3, 31), QTime(3, 30)},
        {"Pacific/Apia", QDate(2011, 12, 30), QTime(12, 0), "2011-12-30T22:00:00.000Z", QDate(2011, 12, 31), QTime(12, 0)},
    };
    for (const auto& c : cases) {
        // Lives for one pass of the loop, so the conversions below, toUTC() included, run in the
        // zone of the row.
        ZoneGuard zone(c.zone);
        const QDateTime t = DateTimeUtils::localDateTime(c.date, c.time);
        const std::string what = std::string(c.zone) + " " + c.time.toString().toStdString();
        ASSERT_TRUE(t.isValid()) << what;
        EXPECT_EQ(t.timeSpec(), Qt::LocalTime) << what;
        // The UTC text fixes the instant, while the date and time checks below fix how it is
        // displayed; a wrong offset could satisfy one without the other.
        EXPECT_EQ(t.toUTC().toString(Qt::ISODateWithMs).toStdString(), c.instant) << what;
        EXPECT_EQ(t.date(), c.shownDate) << what;
        EXPECT_EQ(t.time(), c.shownTime) << what;
    }
    ZoneGuard zone("America/Sao_Paulo");
    const QDateTime twice = DateTimeUtils::localDateTime(QDate(2019, 2, 16), QTime(23, 30));
    ASSERT_TRUE(twice.isValid());
    EXPECT_EQ(twice.time(), QTime(23, 30)) << "the hour lived twice keeps its wall clock";
    // 23:30 occurred first at -02:00 and an hour later at -03:00. The wall clock alone cannot tell
    // them apart, so either offset is accepted.
    EXPECT_TRUE(twice.offsetFromUtc() == -2 * 3600 || twice.offsetFromUtc() == -3 * 3600);
}

TEST(DateTimeUtilsParse, RoundTripsTheFiscalText) {
    ZoneGuard zone("<+0530>-5:30");
    // Whole seconds matter here: the fiscal text has no milliseconds, so a value that carried some
    // would not come back equal.
    const QDateTime t = local(2024, 3, 5, 9, 7, 3);
    EXPECT_EQ(DateTimeUtils::parseIfNotNull(toNFeDateTime(t)), t);
}

// Pinning changes where the zone is looked up, never what a local time converts to.
TEST(DateTimeUtilsPinSystemTimeZone, SetsTheSystemZoneFileOnlyWhenNoZoneIsSet) {
    // Also cleans up after the body, which removes TZ and then has it pinned: the destructor puts
    // back whatever was there before the test.
    ZoneGuard restored("America/Sao_Paulo");
    DateTimeUtils::pinSystemTimeZone();
    EXPECT_EQ(qgetenv("TZ"), "America/Sao_Paulo") << "a zone already set stays";

    qunsetenv("TZ");
    // Without this the C library could keep using São Paulo after the variable is gone, and the
    // values taken next would not be those of the system zone.
    tzset();
    const QList<QDateTime> instants{local(2018, 11, 4, 1, 30), local(2019, 2, 16, 23, 30), local(2024, 3, 5, 9, 7, 3)};
    QList<qint64> unpinned;
    // Epoch values are recorded before pinning and compared after it, both times from a QDateTime
    // built anew from the same date and time. No fixed number is expected, so the test holds
    // whatever zone the machine has.
    for (const QDateTime& t : instants) unpinned << QDateTime(t.date(), t.time(), Qt::LocalTime).toMSecsSinceEpoch();
    DateTimeUtils::pinSystemTimeZone();
    // The leading colon makes the C library take the rest as the path of a zone file.
    EXPECT_EQ(qgetenv("TZ"), ":/etc/localtime");
    for (qsizetype i = 0; i < instants.size(); ++i)
        EXPECT_EQ(QDateTime(instants[i].date(), instants[i].time(), Qt::LocalTime).toMSecsSinceEpoch(), unpinned[i]);
}

}  // namespace date_time_extension_test
