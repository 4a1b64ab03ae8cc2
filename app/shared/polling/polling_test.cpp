/*
 * Drives a polling job with a hand-advanced clock and a pass that waits on a condition variable,
 * so a test decides both when a tick comes and when a pass ends. A tick only sets things going, so
 * each outcome is awaited through waitFor on `passes` and `syncing()` before anything further is
 * checked. Covered are a pass longer than the interval, a pass that throws, and a stop in the
 * middle of a pass.
 */
#include "app/shared/polling/polling.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <condition_variable>

#include "app/shared/time/testdata/manual_clock.h"
#include "app/shared/utils/testdata/log_text.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/screen_testing.h"
#include "testing/temp_folder.h"

namespace {

// A job whose passes hold until the test lets them go, and may fail.
class HeldPolling : public Polling {
public:
    // The gate opens first, so that a pass still waiting on it can end. This belongs in this
    // destructor, because the mutex and the condition variable are already destroyed when the base
    // destructor runs.
    ~HeldPolling() override {
        release();
        finish();
    }

    void release() {
        std::lock_guard lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }
    void hold() {
        std::lock_guard lock(mutex_);
        released_ = false;
    }

    std::atomic<int> passes{0};
    std::atomic<bool> fail{false};

protected:
    void process() override {
        // Counted before the wait, so a test can see that a pass has begun while it is still held.
        ++passes;
        std::unique_lock lock(mutex_);
        // The flag stays true until hold(), so passes begun after a release go straight through.
        changed_.wait(lock, [this] { return released_; });
        if (fail) throw AppException(QStringLiteral("Serviço fora do ar"));
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool released_ = false;
};

using PollingTest = WorkingFolderTest;

TEST_F(PollingTest, APassThatOutlastsTheTicksIsNeverJoinedByASecond) {
    ManualClock clock;
    HeldPolling job;
    job.start();
    job.start();  // once running, nothing more
    clock.advance(Polling::kDurationMs);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return job.passes == 1; }));
    // 25 seconds of pass: two ticks go by.
    clock.advance(Polling::kDurationMs);
    clock.advance(Polling::kDurationMs);
    EXPECT_EQ(job.passes, 1);
    EXPECT_TRUE(job.syncing());
    job.release();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !job.syncing(); }));
    EXPECT_EQ(job.passes, 1);
    // The first tick after it ends starts the next.
    clock.advance(Polling::kDurationMs);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return job.passes == 2 && !job.syncing(); }));
}

TEST_F(PollingTest, StopLetsThePassFinishAndAFailureIsLoggedWithoutStoppingTheJob) {
    ManualClock clock;
    HeldPolling job;
    job.fail = true;
    job.release();
    job.start();
    clock.advance(Polling::kDurationMs);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return job.passes == 1 && !job.syncing(); }));
    EXPECT_TRUE(logText(QStringLiteral("message")).contains(QStringLiteral("Serviço fora do ar")));
    clock.advance(Polling::kDurationMs);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return job.passes == 2 && !job.syncing(); }));

    job.fail = false;
    // The gate closes before the tick, so the third pass is still inside process() when stop() is
    // called.
    job.hold();
    clock.advance(Polling::kDurationMs);
    ASSERT_TRUE(ScreenTest::waitFor([&] { return job.passes == 3; }));
    job.stop();
    job.release();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return !job.syncing(); }));
    for (int i = 0; i < 3; ++i) clock.advance(Polling::kDurationMs);
    ScreenTest::settle();
    EXPECT_EQ(job.passes, 3);
    EXPECT_FALSE(job.running());
}

}  // namespace
