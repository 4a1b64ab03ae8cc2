#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include "pkg_utils/utils/worker_pool.h"
#include "testing/screen_testing.h"

namespace screen_testing_test {

// A screen is not settled while any pool of ours still works for it: a photo still decoding on
// the computing pool is as unfinished as a save on the workers, and a picture taken then shows
// the thumbnail blank.
TEST(ScreenTestSettle, WaitsForTheWorkOfEveryPoolOfOurs) {
    for (QThreadPool* pool : {workerPool(), computePool()}) {
        QSemaphore liberar;
        pool->start([&] { liberar.acquire(); });
        EXPECT_FALSE(ScreenTest::settle(300)) << (pool == workerPool() ? "workers" : "computing");
        liberar.release();
        pool->waitForDone();
        EXPECT_TRUE(ScreenTest::settle());
    }
}

// A watcher's time is real time: on a loop starved by a loaded machine, which turns once where
// it should have turned thirty times, the watch still ends when its time is up. One that
// counted its turns kept watching long after, past the wait of the flow behind it, and a
// dialog that never came was reported as a flow that did not end.
TEST(ScreenTestWatchers, AStarvedLoopStillEndsTheWatchWhenItsTimeIsUp) {
    bool acted = false;
    ScreenTest::ifShown(QStringLiteral("Nunca mostrado"), [&acted](QWidget*) { acted = true; }, 200);
    const QList<QTimer*> watchers =
        qApp->findChildren<QTimer*>(QStringLiteral("ScreenTestWatcher"), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(watchers.size(), 1);
    QPointer<QTimer> watcher = watchers.first();
    // Connected after the watcher's own look, so it counts the turns the watcher has seen.
    int turns = 0;
    QObject::connect(watcher, &QTimer::timeout, [&turns] { ++turns; });
    // The loop does not turn for longer than the watcher's whole time.
    QThread::msleep(300);
    ASSERT_TRUE(ScreenTest::waitFor([&turns] { return turns >= 1; }));
    EXPECT_TRUE(!watcher || !watcher->isActive()) << "still watching after " << turns << " turn(s)";
    EXPECT_FALSE(acted);
    ScreenTest::stopWatching();
}

// Run only by the check failed_tests_watchers_go_with_it: the first test fails before the
// dialog its watcher waits for could show, and the next turns the event loop past that
// watcher's time. The watcher went with its test, which refers into its ended frame, rather
// than abort the run inside the next.
TEST(ScreenTestWatchersOfAFailedTest, DISABLED_AFailedTestLeavesAWatcherWaiting) {
    ScreenTest::whenShown(QStringLiteral("Nunca mostrado"), [](QWidget*) {}, 10);
    FAIL() << "Deliberately failed before what its watcher waits for could show.";
}

TEST(ScreenTestWatchersOfAFailedTest, DISABLED_TheNextTestTurnsTheLoopPastThatWatchersTime) {
    EXPECT_FALSE(ScreenTest::waitFor([] { return false; }, 200));
}

}  // namespace screen_testing_test
