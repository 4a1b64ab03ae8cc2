#include <gtest/gtest.h>

#include <QTest>
#include <QVariantAnimation>
#include <memory>

#include "app/shared/time/app_timer.h"
#include "app/shared/time/testdata/manual_clock.h"

// Timers on a manual clock fire when the test moves time past them, in the order their times
// come, each seeing the clock at its own time.
TEST(ManualClockTest, TimersFireInTheOrderOfTheirTimesWhenTimeMovesPastThem) {
    ManualClock clock;
    const QDateTime start = clock.now();
    QStringList fired;
    const auto timer = [&](const char* name, int ms, bool singleShot) {
        auto made = std::make_unique<AppTimer>();
        made->setSingleShot(singleShot);
        made->setInterval(ms);
        QObject::connect(made.get(), &AppTimer::timeout, [&fired, &clock, start, name] {
            fired << QStringLiteral("%1@%2").arg(QLatin1String(name)).arg(start.msecsTo(clock.now()));
        });
        made->start();
        return made;
    };
    const auto debounce = timer("debounce", 300, true);
    const auto tick = timer("tick", 250, false);
    const auto late = timer("late", 1000, true);

    const struct {
        int advance;
        QString fired;
    } passos[] = {
        {100, QString()},
        {149, QString()},
        {1, QStringLiteral("tick@250")},
        {50, QStringLiteral("debounce@300")},
        {200, QStringLiteral("tick@500")},
        {500, QStringLiteral("tick@750 late@1000 tick@1000")},
    };
    for (const auto& passo : passos) {
        fired.clear();
        clock.advance(passo.advance);
        EXPECT_EQ(fired.join(QLatin1Char(' ')).toStdString(), passo.fired.toStdString()) << "after " << passo.advance;
    }
    EXPECT_FALSE(debounce->isActive());
    EXPECT_TRUE(tick->isActive());
    tick->stop();
    EXPECT_EQ(clock.pending(), 0);
    EXPECT_EQ(start.msecsTo(clock.now()), 1000);
}

TEST(ManualClockTest, ARestartedTimerCountsAgainAndAStoppedOrDestroyedOneNeverFires) {
    ManualClock clock;
    int fired = 0;
    AppTimer debounce;
    debounce.setSingleShot(true);
    debounce.setInterval(300);
    QObject::connect(&debounce, &AppTimer::timeout, [&fired] { ++fired; });
    // Keys typed 200 ms apart keep putting the search off.
    for (int key = 0; key < 4; ++key) {
        debounce.start();
        clock.advance(200);
    }
    EXPECT_EQ(fired, 0);
    clock.advance(100);
    EXPECT_EQ(fired, 1);

    debounce.start();
    debounce.stop();
    clock.advance(1000);
    EXPECT_EQ(fired, 1);
    {
        AppTimer gone;
        gone.start(10);
        QObject::connect(&gone, &AppTimer::timeout, [&fired] { ++fired; });
    }
    clock.advance(1000);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(clock.pending(), 0);
}

TEST(ManualClockTest, ASingleShotRunsOnceUnlessItsContextIsGoneAndATimerMayStartAnotherWithinTheMove) {
    ManualClock clock;
    QStringList ran;
    auto context = std::make_unique<QObject>();
    AppTimer::singleShot(500, context.get(), [&ran] { ran << QStringLiteral("guarded"); });
    AppTimer::singleShot(500, nullptr, [&ran] { ran << QStringLiteral("free"); });
    AppTimer::singleShot(100, nullptr, [&ran] {
        ran << QStringLiteral("first");
        AppTimer::singleShot(100, nullptr, [&ran] { ran << QStringLiteral("second"); });
    });
    context.reset();
    clock.advance(1000);
    EXPECT_EQ(ran, (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("free")}));
    clock.advance(1000);
    EXPECT_EQ(ran.size(), 3);
}

// What a pending single-shot holds (here a flow's state) goes with the clock, never to fire.
TEST(ManualClockTest, AClockThatGoesDeletesTheSingleShotsItWasStillToFire) {
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watched = held;
    bool ran = false;
    {
        ManualClock clock;
        AppTimer::singleShot(500, nullptr, [held = std::move(held), &ran] { ran = true; });
        clock.advance(100);
        EXPECT_FALSE(watched.expired());
    }
    EXPECT_TRUE(watched.expired());
    EXPECT_FALSE(ran);
}

// A timer owned by nothing but a pending single-shot's action goes with that action, and the
// clock never touches it afterwards (the sanitised suite reports the use after free).
TEST(ManualClockTest, ATimerOwnedByAPendingSingleShotGoesWithItOnce) {
    auto owned = std::make_shared<AppTimer>();
    const std::weak_ptr<AppTimer> watched = owned;
    {
        ManualClock clock;
        AppTimer::singleShot(500, nullptr, [owned] {});
        owned->start(1000);
        owned.reset();
        EXPECT_EQ(clock.pending(), 2);
    }
    EXPECT_TRUE(watched.expired());
}

TEST(ManualClockTest, QtsAnimationsRunOnTheManualClock) {
    ManualClock clock;
    QVariantAnimation opening;
    opening.setDuration(200);
    opening.setStartValue(0.0);
    opening.setEndValue(1.0);
    opening.start();
    clock.advance(100);
    EXPECT_EQ(opening.state(), QAbstractAnimation::Running);
    // Qt counts from the first frame after the start.
    EXPECT_NEAR(opening.currentValue().toDouble(), 0.5, 0.1);
    clock.advance(120);
    EXPECT_EQ(opening.state(), QAbstractAnimation::Stopped);
    EXPECT_DOUBLE_EQ(opening.currentValue().toDouble(), 1.0);
}

// Without a manual clock the timers are Qt's, on the event loop.
TEST(ClockTest, TheSystemClockIsBackOnceTheManualOneGoesAndItsTimersStayStopped) {
    auto timer = std::make_unique<AppTimer>();
    {
        ManualClock clock;
        EXPECT_EQ(&Clock::current(), &clock);
        timer->start(100);
    }
    EXPECT_FALSE(timer->isActive());
    EXPECT_LE(qAbs(Clock::current().now().secsTo(QDateTime::currentDateTime())), 1);
    bool fired = false;
    AppTimer::singleShot(0, nullptr, [&fired] { fired = true; });
    EXPECT_TRUE(QTest::qWaitFor([&fired] { return fired; }));
}
