#pragma once

#include <QCoroTask>
#include <QCoroTimer>
#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "testing/screen_testing.h"

// Screen tests of flows: a test starts a flow (a task, or a route's or worker's result), acts
// on what it shows, and then waits here for the flow's end before it checks anything.
namespace ScreenTest {

namespace flow_testing {

template <typename T>
struct Outcome {
    bool ended = false;
    std::optional<T> value;
    std::exception_ptr failure;
};
template <>
struct Outcome<void> {
    bool ended = false;
    std::exception_ptr failure;
};

template <typename Awaitable, typename T>
QCoro::Task<> follow(Awaitable awaitable, std::shared_ptr<Outcome<T>> outcome) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(awaitable);
        } else {
            outcome->value.emplace(co_await std::move(awaitable));
        }
    } catch (...) {
        outcome->failure = std::current_exception();
    }
    outcome->ended = true;
}

}  // namespace flow_testing

// Runs the event loop until `flow` ends and gives what it gave, or rethrows its failure; a
// flow that does not end in time fails the test with an exception. The time given outlasts
// several waits of the flow's own (kWaitMs each).
inline constexpr int kFlowWaitMs = 4 * kWaitMs;
template <typename T>
T await(QCoro::Task<T> flow, int timeoutMs = kFlowWaitMs) {
    auto outcome = std::make_shared<flow_testing::Outcome<T>>();
    flow_testing::follow<QCoro::Task<T>, T>(std::move(flow), outcome);
    if (!waitFor([outcome] { return outcome->ended; }, timeoutMs))
        throw std::runtime_error("the flow did not end in time");
    if (outcome->failure) std::rethrow_exception(outcome->failure);
    if constexpr (!std::is_void_v<T>) return std::move(*outcome->value);
}

// The same for a value given later (a route's answer, a worker's outcome).
template <typename Given>
auto await(Given given, int timeoutMs = kFlowWaitMs) -> decltype(std::declval<typename Given::Awaiter>().await_resume()) {
    using T = decltype(std::declval<typename Given::Awaiter>().await_resume());
    auto outcome = std::make_shared<flow_testing::Outcome<T>>();
    flow_testing::follow<Given, T>(std::move(given), outcome);
    if (!waitFor([outcome] { return outcome->ended; }, timeoutMs))
        throw std::runtime_error("the flow did not end in time");
    if (outcome->failure) std::rethrow_exception(outcome->failure);
    return std::move(*outcome->value);
}

// A pause of real time, for code that takes its pause as a function (a scale's settling time
// against a real serial port). QCoro's own timer wait, not a wait on QTimer's signal, whose
// private argument QCoro reads through a null pointer.
inline QCoro::Task<> realPause(int ms) { co_await QCoro::sleepFor(std::chrono::milliseconds(ms)); }

}  // namespace ScreenTest
