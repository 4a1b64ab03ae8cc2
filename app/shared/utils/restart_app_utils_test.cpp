/*
 * Checks the restart with no handler, from the interface thread and from a worker thread. The
 * handler counts its runs and notes which thread it ran on.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <atomic>
#include <thread>

#include "app/shared/utils/restart_app_utils.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

class RestartAppUtilsTest : public ::testing::Test {
protected:
    // The handler captures locals of the test by reference, so it must not outlive it.
    void TearDown() override { RestartAppUtils::setHandler({}); }
};

TEST_F(RestartAppUtilsTest, WithoutAShellTheRestartIsRefused) {
    EXPECT_THROW(RestartAppUtils::restart(), AppException);
}

TEST_F(RestartAppUtilsTest, RunsTheShellsRebuildOnTheInterfaceThread) {
    std::atomic<int> runs = 0;
    std::atomic<bool> onInterfaceThread = false;
    RestartAppUtils::setHandler([&] {
        onInterfaceThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        ++runs;
    });
    RestartAppUtils::restart();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(onInterfaceThread);

    onInterfaceThread = false;
    std::thread worker([] { RestartAppUtils::restart(); });
    worker.join();
    // The worker only queued the rebuild; it runs once this wait processes events.
    ASSERT_TRUE(QTest::qWaitFor([&] { return runs == 2; }, 2000));
    EXPECT_TRUE(onInterfaceThread);
}

}  // namespace
