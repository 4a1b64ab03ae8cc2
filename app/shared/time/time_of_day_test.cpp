/*
 * Checks how the two time-of-day types parse, print, compare and hash. Tests that depend on the
 * device's offset switch the process's zone through a scoped guard, so the expected values don't
 * depend on the machine running them.
 */
#include <gtest/gtest.h>

#include <QSet>
#include <ctime>
#include <unordered_set>

#include "app/shared/time/time_of_day_with_second.h"
#include "app/shared/time/time_of_day_with_time_zone.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

// Sets the process's zone for one test and puts the previous one back.
class ZoneGuard {
public:
    explicit ZoneGuard(const char* tz) : had_(qEnvironmentVariableIsSet("TZ")), old_(qgetenv("TZ")) {
        qputenv("TZ", tz);
        tzset();
    }
    // An unset TZ differs from an empty one, hence the separate flag. The C library rereads the
    // variable at tzset, so it follows the change here as in the constructor.
    ~ZoneGuard() {
        if (had_) qputenv("TZ", old_); else qunsetenv("TZ");
        tzset();
    }

private:
    bool had_;
    QByteArray old_;
};

TEST(TimeOfDayWithTimeZoneTest, ReadsAndPrintsBack) {
    struct Case {
        QString text;
        int hour, minute, offset;
        QString printed;
    };
    // Offsets keep whole hours only: "08:30-03:30" reads as -3 and prints back as "-03:00", while
    // "+01" gains its ":00". The "10:00-10:00" row has the same digits on both sides, so only the
    // sign separates time from offset.
    const Case cases[] = {
        {QStringLiteral("18:00-03:00"), 18, 0, -3, QStringLiteral("18:00-03:00")},
        {QStringLiteral("07:05+01"), 7, 5, 1, QStringLiteral("07:05+01:00")},
        {QStringLiteral("10:00-10:00"), 10, 0, -10, QStringLiteral("10:00-10:00")},
        {QStringLiteral("18:00+00:00"), 18, 0, 0, QStringLiteral("18:00+00:00")},
        {QStringLiteral("08:30-03:30"), 8, 30, -3, QStringLiteral("08:30-03:00")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        const TimeOfDayWithTimeZone t = TimeOfDayWithTimeZone::fromTimeString(c.text);
        EXPECT_EQ(t.hour, c.hour);
        EXPECT_EQ(t.minute, c.minute);
        EXPECT_EQ(t.timeZoneOffset, c.offset);
        EXPECT_EQ(t.toString(), c.printed);
    }
}

TEST(TimeOfDayWithTimeZoneTest, WithoutOffsetTakesTheDevicesWholeHours) {
    {
        ZoneGuard zone("America/Sao_Paulo");
        EXPECT_EQ(TimeOfDayWithTimeZone::fromTimeString(QStringLiteral("09:00")).toString(),
                  QStringLiteral("09:00-03:00"));
        EXPECT_EQ(TimeOfDayWithTimeZone::fromTimeOfDay(QTime(21, 15)).toString(),
                  QStringLiteral("21:15-03:00"));
    }
    {
        // Half-hour zones drop the fraction toward zero on either side of Greenwich.
        ZoneGuard zone("Asia/Kolkata");
        EXPECT_EQ(TimeOfDayWithTimeZone::currentOffsetHours(), 5);
    }
    {
        ZoneGuard zone("America/St_Johns");
        const int offset = TimeOfDayWithTimeZone::currentOffsetHours();
        EXPECT_TRUE(offset == -3 || offset == -2) << offset;  // -03:30 or -02:30 in summer
    }
}

TEST(TimeOfDayWithTimeZoneTest, RefusesTextsThatAreNotTimes) {
    // Each text fails at a different step: "", "abc" and "18" have no colon, 25 and 61 are out of
    // range, and "xx" and "ab" are not numbers.
    for (const char* text : {"", "abc", "18", "25:00-03:00", "10:61+01", "10:00+xx", "ab:cd"}) {
        EXPECT_THROW(TimeOfDayWithTimeZone::fromTimeString(QString::fromLatin1(text)),
                     FormatException)
            << text;
    }
}

TEST(TimeOfDayWithSecondTest, PrintsTwoDigitsAndHashesEqualValuesAlike) {
    EXPECT_EQ((TimeOfDayWithSecond{7, 5, 9}).toString(), QStringLiteral("TimeOfDayWithSecond(07:05:09)"));
    EXPECT_EQ((TimeOfDayWithSecond{23, 59, 59}).toString(), QStringLiteral("TimeOfDayWithSecond(23:59:59)"));

    EXPECT_EQ((TimeOfDayWithSecond{7, 5, 9}), (TimeOfDayWithSecond{7, 5, 9}));
    EXPECT_NE((TimeOfDayWithSecond{7, 5, 9}), (TimeOfDayWithSecond{7, 9, 5}));
    // The repeated value collapses, while 7:05:09 and 7:09:05 stay apart although they hold the
    // same numbers, so each field counts by its position. The standard set goes through the
    // std::hash specialisation, which reuses qHash.
    QSet<TimeOfDayWithSecond> qset{{7, 5, 9}, {7, 5, 9}, {7, 9, 5}};
    EXPECT_EQ(qset.size(), 2);
    std::unordered_set<TimeOfDayWithSecond> stdset{{0, 0, 0}, {0, 0, 0}, {0, 0, 59}};
    EXPECT_EQ(stdset.size(), 2u);
}

}  // namespace
