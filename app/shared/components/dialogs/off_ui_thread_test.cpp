#include <gtest/gtest.h>

#include <QApplication>
#include <QCoroTask>
#include <QThread>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/extensions/async_result.h"
#include "pkg_utils/exceptions/app_exception.h"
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

}  // namespace
