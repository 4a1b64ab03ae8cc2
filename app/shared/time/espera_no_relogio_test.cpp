#include <gtest/gtest.h>

#include <QTest>
#include <QDeadlineTimer>
#include <atomic>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "app/shared/time/espera_no_relogio.h"
#include "app/shared/time/testdata/manual_clock.h"

// Workers pausing on the clock while it moves on, as the counter's flows do between a
// payment, its receipt and the next check: each wait ends when its time has passed or when it
// is ended early, and its timer goes with it, also when the timer fires at the very moment the
// worker wakes (the timer was once deleted under a call the worker was posting to it, and the
// application crashed when that call was delivered).
TEST(EsperaNoRelogioTest, ManyWorkersWaitingAtOnceAllWakeAndLeaveNoTimerBehind) {
    ManualClock clock;
    constexpr int kWorkers = 8;
    constexpr int kWaits = 150;
    std::atomic<int> finished{0};
    std::atomic<int> endedEarly{0};
    std::atomic<int> timedOut{0};
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        workers.emplace_back([w, &finished, &endedEarly, &timedOut] {
            for (int i = 0; i < kWaits; ++i) {
                if (w % 2 == 0) {
                    EsperaNoRelogio::pausar(5 + i % 3);
                    ++timedOut;
                    continue;
                }
                // Ended from another thread, at a moment of its own, long before its time (a day).
                EsperaNoRelogio espera;
                std::thread ender([&espera] { espera.concluir(); });
                if (espera.esperar(24 * 3600 * 1000)) ++endedEarly;
                ender.join();
            }
            ++finished;
        });
    }
    // The application's thread turns without pausing, the clock moving on at every turn.
    QDeadlineTimer deadline(60000);
    while (finished < kWorkers && !deadline.hasExpired()) {
        clock.advance(5);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const bool allWoke = finished == kWorkers;
    for (std::thread& worker : workers) worker.join();
    ASSERT_TRUE(allWoke);
    EXPECT_EQ(timedOut, kWorkers / 2 * kWaits);
    EXPECT_EQ(endedEarly, kWorkers / 2 * kWaits);
    // The timers of the waits ended early go too, once the application's thread has turned.
    EXPECT_TRUE(QTest::qWaitFor([&clock] { return clock.pending() == 0; }, 5000)) << clock.pending() << " timers left";
}

// A test's clock that goes while a worker still waits on it (the test ended, or failed, before
// the pause it started was over) ends that wait as a time that never came: the worker was
// once left blocked for good, and a few such left the shared workers too busy for every later
// test of the program.
TEST(EsperaNoRelogioTest, AWaitOnAClockThatGoesEndsWithoutBeingTakenForAnEarlyEnd) {
    std::optional<ManualClock> clock(std::in_place);
    struct Fim {
        std::atomic<bool> chegou{false};
        std::atomic<bool> concluida{true};
    };
    const auto fim = std::make_shared<Fim>();
    std::thread worker([fim] {
        fim->concluida = EsperaNoRelogio().esperar(24 * 3600 * 1000);
        fim->chegou = true;
    });
    ASSERT_TRUE(QTest::qWaitFor([&clock] { return clock->pending() == 1; }, 15000));
    clock.reset();
    const bool ended = QTest::qWaitFor([&fim] { return fim->chegou.load(); }, 15000);
    // A worker still blocked has nothing of this frame; it goes with the program.
    if (ended) {
        worker.join();
    } else {
        worker.detach();
    }
    ASSERT_TRUE(ended);
    EXPECT_FALSE(fim->concluida);
}
