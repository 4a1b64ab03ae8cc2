#include <gtest/gtest.h>

#include <QSemaphore>
#include <QThreadPool>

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
