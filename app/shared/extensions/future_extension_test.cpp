#include "app/shared/extensions/future_extension.h"

#include <gtest/gtest.h>

#include <QPromise>
#include <QSemaphore>
#include <QtConcurrent/QtConcurrentRun>
#include <array>
#include <atomic>
#include <memory>

#include "pkg_utils/exceptions/app_exception.h"
#include "app/shared/time/app_timer.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/flow_testing.h"

namespace future_extension_test {

using namespace std::chrono_literals;
using FutureExtension::withTimeout;

// An answer that arrives after `delay` on the test's clock, delivered by this thread's event
// loop (as a socket message would be), so the waits below are ordered by time alone, however
// loaded the machine is.
QFuture<int> answerAfter(std::chrono::milliseconds delay, int value, QObject* owner) {
    auto promise = std::make_shared<QPromise<int>>();
    promise->start();
    AppTimer::singleShot(int(delay.count()), owner, [promise, value] {
        promise->addResult(value);
        promise->finish();
    });
    return promise->future();
}

void setFlagAfter(std::chrono::milliseconds delay, TimeoutHelperState& state, QObject* owner) {
    AppTimer::singleShot(int(delay.count()), owner, [&state] { state.keepWaiting = true; });
}

class WithTimeoutTest : public ::testing::Test {
protected:
    // The wait, started now, after the clock moved `ms`: its value, or its failure rethrown.
    template <class T>
    T after(std::chrono::milliseconds ms, QCoro::Task<T> wait) {
        auto outcome = std::make_shared<ScreenTest::flow_testing::Outcome<T>>();
        ScreenTest::flow_testing::follow<QCoro::Task<T>, T>(std::move(wait), outcome);
        clock.advance(int(ms.count()));
        // What the timers started is delivered through the event loop; the clock stands still
        // meanwhile, so no further period can end.
        if (!ScreenTest::waitFor([outcome] { return outcome->ended; }, 2000))
            throw std::runtime_error("the wait had not ended");
        if (outcome->failure) std::rethrow_exception(outcome->failure);
        return std::move(*outcome->value);
    }

    ManualClock clock;
    QObject owner;  // timers die with the test
    TimeoutHelperState state;
};

TEST_F(WithTimeoutTest, AnOperationThatFinishesInTimeGivesItsValue) {
    EXPECT_EQ(after(20ms, withTimeout(answerAfter(20ms, 7, &owner), 2000ms, state)), 7);
    EXPECT_EQ(after(0ms, withTimeout(QtFuture::makeReadyFuture(3), 0ms, state)), 3);
}

TEST_F(WithTimeoutTest, NewsInEveryPeriodKeepsTheWaitGoing) {
    // Periods of 200 ms; the answer comes in the third, after news in the first two.
    setFlagAfter(100ms, state, &owner);
    setFlagAfter(300ms, state, &owner);
    EXPECT_EQ(after(500ms, withTimeout(answerAfter(500ms, 42, &owner), 200ms, state)), 42);
    EXPECT_FALSE(state.keepWaiting);
}

TEST_F(WithTimeoutTest, AQuietPeriodFailsWithTheTimeoutText) {
    try {
        after(100ms, withTimeout(answerAfter(2000ms, 1, &owner), 100ms, state));
        FAIL() << "expected a time-out";
    } catch (const TimeoutException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("A operação excedeu o tempo limite."));
    }
}

TEST_F(WithTimeoutTest, TheCallbackMayAskForAnotherPeriod) {
    int calls = 0;
    const FutureExtension::TimeoutCallback askAgain = [&calls](TimeoutHelperState& s) {
        ++calls;
        s.keepWaiting = true;
        return QtFuture::makeReadyFuture();
    };
    // Asked at 100 and 200 ms; the answer comes at 250.
    EXPECT_EQ(after(250ms, withTimeout(answerAfter(250ms, 5, &owner), 100ms, state, askAgain)), 5);
    EXPECT_EQ(calls, 2);

    int declined = 0;
    const FutureExtension::TimeoutCallback giveUp = [&declined](TimeoutHelperState&) {
        ++declined;
        return QtFuture::makeReadyFuture();
    };
    EXPECT_THROW(after(50ms, withTimeout(answerAfter(2000ms, 5, &owner), 50ms, state, giveUp)), TimeoutException);
    EXPECT_EQ(declined, 1);
}

TEST_F(WithTimeoutTest, TheCallbackIsSkippedWhenNewsAlreadyCame) {
    int calls = 0;
    const FutureExtension::TimeoutCallback count = [&calls](TimeoutHelperState&) {
        ++calls;
        return QtFuture::makeReadyFuture();
    };
    setFlagAfter(50ms, state, &owner);
    EXPECT_EQ(after(150ms, withTimeout(answerAfter(150ms, 9, &owner), 100ms, state, count)), 9);
    EXPECT_EQ(calls, 0);
}

TEST_F(WithTimeoutTest, AnAnswerDuringTheCallbackWins) {
    // The callback (an operator's question, say) never completes; the answer still ends the wait.
    auto pending = std::make_shared<QPromise<void>>();
    pending->start();
    const FutureExtension::TimeoutCallback ask = [pending](TimeoutHelperState&) {
        return pending->future();
    };
    EXPECT_EQ(after(150ms, withTimeout(answerAfter(150ms, 11, &owner), 50ms, state, ask)), 11);
    pending->finish();
}

TEST_F(WithTimeoutTest, FailuresOfTheOperationAndOfTheCallbackPassThrough) {
    QPromise<int> failing;
    failing.start();
    failing.setException(std::make_exception_ptr(AppException(QStringLiteral("Terminal ocupado"))));
    failing.finish();
    try {
        after(0ms, withTimeout(failing.future(), 100ms, state));
        FAIL() << "expected the operation's failure";
    } catch (const AppException& e) {
        EXPECT_EQ(e.text(), QStringLiteral("Terminal ocupado"));
    }

    // Work run on a pool thread reports its failure wrapped; the caller sees the original.
    QFuture<int> worker = QtConcurrent::run([]() -> int {
        throw AppException(QStringLiteral("Impressora desconectada"));
    });
    EXPECT_THROW(ScreenTest::await(withTimeout(worker, 2000ms, state)), AppException);

    const FutureExtension::TimeoutCallback broken = [](TimeoutHelperState&) -> QFuture<void> {
        QPromise<void> p;
        p.start();
        p.setException(std::make_exception_ptr(
            TimeoutException(QStringLiteral(" Erro conexão na impressão"))));
        p.finish();
        return p.future();
    };
    try {
        after(50ms, withTimeout(answerAfter(2000ms, 1, &owner), 50ms, state, broken));
        FAIL() << "expected the callback's failure";
    } catch (const TimeoutException& e) {
        EXPECT_EQ(e.text(), QStringLiteral(" Erro conexão na impressão"));
    }
}

// Periods end on the system's clock here: a worker's timers cannot run on the test's clock. So
// that the pass does not hang on how soon this thread runs again, its news and the answer come
// while the worker asks at the end of a quiet period, which it waits for however long.
TEST(WithTimeoutOnAWorker, WaitsOnAWorkerThreadForNewsFromAnother) {
    TimeoutHelperState state;
    auto operation = std::make_shared<QPromise<int>>();
    operation->start();
    QSemaphore asked;
    std::atomic<int> calls = 0;
    const std::array<std::shared_ptr<QPromise<void>>, 2> replies{std::make_shared<QPromise<void>>(),
                                                                 std::make_shared<QPromise<void>>()};
    for (const auto& reply : replies) reply->start();
    const FutureExtension::TimeoutCallback ask = [&](TimeoutHelperState&) {
        const int call = calls++;
        asked.release();
        return call < int(replies.size()) ? replies[call]->future() : QtFuture::makeReadyFuture();
    };
    QFuture<int> waited = QtConcurrent::run([&state, &ask, future = operation->future()] {
        return ScreenTest::await(withTimeout(future, 150ms, state, ask));
    });
    // News from this thread keeps the worker's wait going for another period.
    EXPECT_TRUE(asked.tryAcquire(1, ScreenTest::kWaitMs));
    state.keepWaiting = true;
    replies[0]->finish();
    // Quiet again; the answer from this thread ends the wait.
    EXPECT_TRUE(asked.tryAcquire(1, ScreenTest::kWaitMs));
    operation->addResult(8);
    operation->finish();
    EXPECT_EQ(waited.result(), 8);
    EXPECT_EQ(calls, 2);
    replies[1]->finish();
}

}  // namespace future_extension_test
