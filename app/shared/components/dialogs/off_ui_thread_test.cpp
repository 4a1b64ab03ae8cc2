#include <gtest/gtest.h>

#include <QApplication>
#include <QCoroTask>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/extensions/async_result.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "pkg_utils/utils/worker_pool.h"
#include "testing/screen_testing.h"

namespace {

// A worker asking the operator something: the flow runs on the user-interface thread, which
// goes on turning its own event loop, and the worker waits for the flow's end.
TEST(OffUiThreadAwait, AWorkerWaitsForAFlowOnTheUserInterfaceThreadAndGetsItsFailure) {
    struct Case {
        const char* name;
        bool fails;
    };
    const Case cases[] = {{"answered", false}, {"failed", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AsyncResult<int> answer;
        std::atomic<QThread*> flowThread{nullptr};
        std::atomic<bool> workerDone{false};
        int got = 0;
        QString failure;
        const bool fails = c.fails;
        std::thread worker([&] {
            try {
                OffUiThread::awaitOnThreadOf(qApp, [&]() -> QCoro::Task<> {
                    flowThread = QThread::currentThread();
                    got = co_await answer;
                    if (fails) throw AppException(QStringLiteral("Sem resposta."));
                });
            } catch (const AppException& e) {
                failure = e.message();
            }
            workerDone = true;
        });
        // The flow started and waits, and so does the worker, while this loop keeps turning.
        ASSERT_TRUE(ScreenTest::waitFor([&] { return flowThread.load() != nullptr; }));
        EXPECT_EQ(flowThread.load(), qApp->thread());
        EXPECT_FALSE(ScreenTest::waitFor([&] { return workerDone.load(); }, 50));
        answer.give(7);
        EXPECT_TRUE(ScreenTest::waitFor([&] { return workerDone.load(); }));
        worker.join();
        EXPECT_EQ(got, 7);
        EXPECT_EQ(failure, c.fails ? QStringLiteral("Sem resposta.") : QString());
    }
}

// The user-interface thread could only wait for its own flow by turning a loop of its own.
TEST(OffUiThreadAwait, OnTheThreadOfTheFlowItRefuses) {
    bool started = false;
    EXPECT_THROW(OffUiThread::awaitOnThreadOf(qApp,
                                              [&]() -> QCoro::Task<> {
                                                  started = true;
                                                  co_return;
                                              }),
                 std::logic_error);
    EXPECT_FALSE(started);
}

// Qt's raster engine splits a large fill over Qt's global pool and waits for it on this thread.
// Workers of ours waiting on this thread (a step run here) must not be holding that pool's
// threads, or the paint never ends: on a two-core machine two such workers froze the window.
TEST(OffUiThreadPool, WorkersWaitingOnTheUserInterfaceThreadLeaveQtsPoolToThePainter) {
    QThreadPool* qtPool = QThreadPool::globalInstance();
    const int sizeBefore = qtPool->maxThreadCount();
    qtPool->setMaxThreadCount(2);
    const int workers = 2;
    std::atomic<int> waiting{0};
    std::atomic<int> ended{0};
    std::atomic<bool> ranOnQtsPool{false};
    for (int i = 0; i < workers; ++i) {
        OffUiThread::run(
            qApp,
            [&] {
                if (qtPool->contains(QThread::currentThread())) ranOnQtsPool = true;
                ++waiting;
                OffUiThread::runOnThreadOf(qApp, [] {});
            },
            [&](std::exception_ptr) { ++ended; });
    }
    // Without turning the event loop, so that the workers stay blocked on this thread.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (waiting < workers && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(waiting.load(), workers);
    EXPECT_FALSE(ranOnQtsPool.load());
    ASSERT_EQ(qtPool->activeThreadCount(), 0);

    QImage picture(2000, 2000, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), QColor(10, 20, 30));
    painter.end();
    EXPECT_EQ(picture.pixelColor(1999, 1999).blue(), 30);

    EXPECT_TRUE(ScreenTest::waitFor([&] { return ended.load() == workers; }));
    workerPool()->waitForDone();
    qtPool->setMaxThreadCount(sizeBefore);
}

}  // namespace
