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

}  // namespace screen_testing_test
