#include <gtest/gtest.h>

#include <QApplication>
#include <QCoroTask>
#include <QImage>
#include <QPainter>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <chrono>
#include <coroutine>
#include <future>
#include <memory>
#include <stdexcept>
#include <thread>

#include "app/shared/components/dialogs/off_ui_thread.h"
#include "app/shared/components/dialogs/owner_thread_gone_exception.h"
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

// An owner living on a thread of its own, with its own event loop, which the test can end.
struct OwnerThread {
    OwnerThread() {
        owner->moveToThread(&thread);
        thread.start();
    }
    ~OwnerThread() {
        thread.quit();
        thread.wait();
    }
    // Keeps that thread in a step of its own until `release`, so a step posted meanwhile waits
    // in its queue behind it.
    void holdUntil(std::shared_future<void> release) {
        auto entered = std::make_shared<std::promise<void>>();
        std::future<void> inside = entered->get_future();
        QMetaObject::invokeMethod(
            owner.get(), [entered, release] {
                entered->set_value();
                release.wait();
            },
            Qt::QueuedConnection);
        inside.wait();
    }
    bool endLoop() {
        thread.quit();
        return thread.wait(QDeadlineTimer(std::chrono::seconds(30)));
    }

    QThread thread;
    std::unique_ptr<QObject> owner = std::make_unique<QObject>();
};

// What a worker's step on the owner's thread came to.
struct StepOutcome {
    std::atomic<QThread*> ranOn{nullptr};
    std::atomic<bool> returned{false};
    QString failure;
    bool gone = false;
};

void stepFromWorker(QObject* owner, StepOutcome& outcome, bool fails) {
    try {
        OffUiThread::runOnThreadOf(owner, [&outcome, fails] {
            outcome.ranOn = QThread::currentThread();
            if (fails) throw AppException(QStringLiteral("Falhou no dono."));
        });
    } catch (const OwnerThreadGoneException&) {
        outcome.gone = true;
    } catch (const AppException& e) {
        outcome.failure = e.message();
    }
    outcome.returned = true;
}

// While the owner's loop turns, the step runs there and the worker gets its failure back.
TEST(OffUiThreadStep, AWorkersStepRunsOnTheOwnersThreadAndBringsItsFailureBack) {
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "failing" : "succeeding");
        OwnerThread dono;
        StepOutcome outcome;
        std::thread worker([&] { stepFromWorker(dono.owner.get(), outcome, fails); });
        worker.join();
        EXPECT_EQ(outcome.ranOn.load(), &dono.thread);
        EXPECT_FALSE(outcome.gone);
        EXPECT_EQ(outcome.failure, fails ? QStringLiteral("Falhou no dono.") : QString());
    }
}

// A worker stepping onto a thread whose loop has ended (the user-interface thread once the
// application closes) is let go, whether it asked before the loop ended or after, and its step
// never runs: the worker's flow ends instead of waiting for ever, and with it whoever waits
// for the worker (the pool's destructor at exit).
TEST(OffUiThreadStep, AWorkerIsLetGoWhenTheOwnersLoopHasEndedAndItsStepNeverRuns) {
    for (const bool askedBeforeTheEnd : {true, false}) {
        SCOPED_TRACE(askedBeforeTheEnd ? "waiting as the loop ends" : "asking once it has ended");
        OwnerThread dono;
        StepOutcome outcome;
        std::thread worker;
        if (askedBeforeTheEnd) {
            std::promise<void> release;
            dono.holdUntil(release.get_future().share());
            worker = std::thread([&] { stepFromWorker(dono.owner.get(), outcome, false); });
            // The loop ends after the step it is in; whatever was posted behind it stays unrun.
            dono.thread.quit();
            release.set_value();
        }
        EXPECT_TRUE(dono.endLoop());
        if (!askedBeforeTheEnd) worker = std::thread([&] { stepFromWorker(dono.owner.get(), outcome, false); });
        const bool letGo = ScreenTest::waitFor([&] { return outcome.returned.load(); });
        EXPECT_TRUE(letGo) << "the worker still waits on a thread whose loop has ended";
        // Deleting the owner drops its queued call, which lets such a worker go.
        if (!letGo) dono.owner.reset();
        worker.join();
        EXPECT_TRUE(outcome.gone);
        EXPECT_EQ(outcome.ranOn.load(), nullptr);
    }
}

// Holds a flow until the test resumes it by hand: no event loop is needed to end it.
struct HeldByTheTest {
    std::coroutine_handle<> flow;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> suspended) { flow = suspended; }
    void await_resume() const noexcept {}
};

// A worker awaiting a flow that is suspended on the owner's thread as that thread's loop ends
// is let go as well: nothing would ever resume the flow there.
TEST(OffUiThreadStep, AWorkerAwaitingAFlowIsLetGoWhenTheFlowsLoopEnds) {
    OwnerThread dono;
    HeldByTheTest held;
    std::atomic<bool> flowStarted{false};
    std::atomic<bool> returned{false};
    bool gone = false;
    std::thread worker([&] {
        try {
            OffUiThread::awaitOnThreadOf(dono.owner.get(), [&]() -> QCoro::Task<> {
                flowStarted = true;
                co_await held;
            });
        } catch (const OwnerThreadGoneException&) {
            gone = true;
        }
        returned = true;
    });
    EXPECT_TRUE(ScreenTest::waitFor([&] { return flowStarted.load(); }));
    EXPECT_TRUE(dono.endLoop());
    EXPECT_TRUE(ScreenTest::waitFor([&] { return returned.load(); }))
        << "the worker still waits for a flow on a thread whose loop has ended";
    // The flow ends here, so that nothing of it is left suspended.
    if (held.flow) held.flow.resume();
    worker.join();
    EXPECT_TRUE(gone);
}

// Run only by the check failed_test_ends_its_program, which asks for it: a failed test that
// leaves a worker stepping onto this thread after the tests have ended, as a sync page's
// worker, holding its controller, went on telling the screen what it did. The program must
// still end at once.
TEST(OffUiThreadAtExit, DISABLED_AFailedTestsWorkerKeepsSteppingOntoThisThread) {
    auto controller = std::make_shared<QObject>();
    OffUiThread::run(
        qApp,
        [controller] {
            for (;;) OffUiThread::runOnThreadOf(controller.get(), [] {});
        },
        {});
    FAIL() << "Deliberately failed, leaving its worker running.";
}

// Run only by the check closing_the_window_ends_the_workers, as it ends this thread's loop for
// good: the window closes (the application's loop returns) while a worker steps onto this
// thread, and this thread then waits for the worker, as the shell's destructors wait for the
// work they started (the sync's cycle). The worker is let go rather than both waiting for ever.
TEST(OffUiThreadAtExit, DISABLED_ClosingTheWindowWhileAWorkerStepsOntoThisThreadLetsItGo) {
    std::atomic<bool> gone{false};
    OffUiThread::run(
        qApp,
        [&gone] {
            try {
                for (int step = 0;; ++step)
                    OffUiThread::runOnThreadOf(qApp, [step] {
                        if (step == 3) QCoreApplication::exit(0);
                    });
            } catch (const OwnerThreadGoneException&) {
                gone = true;
            }
        },
        {});
    QCoreApplication::exec();
    workerPool()->waitForDone();
    EXPECT_TRUE(gone.load());
}

}  // namespace
