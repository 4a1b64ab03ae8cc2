/*
 * Checks when a waiting flow goes on, using coroutines that append their steps to a shared list;
 * the order of entries tells a queued resume from one run inside give().
 */
#include "app/shared/extensions/async_result.h"

#include <gtest/gtest.h>

#include <QCoroTask>
#include <QStringList>
#include <memory>

#include "testing/flow_testing.h"

namespace async_result_test {

// Notes each step of a flow that waits for `answer`.
QCoro::Task<> noteSteps(AsyncResult<int> answer, std::shared_ptr<QStringList> steps) {
    // A QCoro task starts at once, so this entry exists before noteSteps returns to the test.
    steps->append(QStringLiteral("esperando"));
    const int value = co_await answer;
    steps->append(QString::number(value));
}

TEST(AsyncResultTest, AWaitingFlowResumesFromTheEventLoopNeverInsideTheGiver) {
    AsyncResult<int> answer;
    auto first = std::make_shared<QStringList>();
    auto second = std::make_shared<QStringList>();
    noteSteps(answer, first);
    noteSteps(answer, second);
    answer.give(7);
    first->append(QStringLiteral("dado"));
    answer.give(8);  // a route closes once: later values are dropped
    // No event loop has run since give(7), so both resumes are still queued.
    EXPECT_EQ(*first, (QStringList{QStringLiteral("esperando"), QStringLiteral("dado")}));
    // The first list needs three entries because the test itself added "dado".
    ASSERT_TRUE(ScreenTest::waitFor([&] { return first->size() == 3 && second->size() == 2; }));
    EXPECT_EQ(first->last(), QStringLiteral("7"));
    EXPECT_EQ(second->last(), QStringLiteral("7"));
}

TEST(AsyncResultTest, AValueGivenBeforeTheFlowAwaitsItAnswersAtOnce) {
    auto steps = std::make_shared<QStringList>();
    noteSteps(AsyncResult<int>::given(3), steps);
    EXPECT_EQ(*steps, (QStringList{QStringLiteral("esperando"), QStringLiteral("3")}));
}

}  // namespace async_result_test
