#pragma once

#include <QMetaObject>
#include <QObject>
#include <coroutine>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace async_result {

// Where a flow that waits on this thread is resumed: an object of the thread, so the resume
// is a queued call run by that thread's event loop.
inline QObject& resumerOfThisThread() {
    static thread_local QObject resumer;
    return resumer;
}

}  // namespace async_result

// A value given once, later, on one thread (a route's answer, a worker's outcome) that flows
// `co_await`. A flow waiting for it resumes from the event loop of the thread it waits on,
// as a queued call, never inside the code that gave the value: whoever closes a route or
// ends a worker finishes its own step before the flow goes on. Awaited once given, it
// answers at once. Copies share the one value; it is given and awaited on one thread.
//
// GCC 12 destroys the captures of a lambda written inside an awaited expression twice
// (`co_await f([copy] {...})` frees `copy` twice): flows name such a lambda in a variable first
// and pass it moved.
template <typename T>
class AsyncResult {
    struct Waiting {
        std::coroutine_handle<> flow;
        QObject* resumer;
    };
    struct State {
        std::optional<T> value;
        std::vector<Waiting> waiting;
    };

public:
    AsyncResult() : state_(std::make_shared<State>()) {}

    // An answer that is there already.
    static AsyncResult given(T value) {
        AsyncResult result;
        result.give(std::move(value));
        return result;
    }

    // The first value counts; later ones are dropped.
    void give(T value) const {
        if (state_->value) return;
        state_->value.emplace(std::move(value));
        for (const Waiting& waiting : std::exchange(state_->waiting, {})) {
            QMetaObject::invokeMethod(waiting.resumer, [flow = waiting.flow] { flow.resume(); },
                                      Qt::QueuedConnection);
        }
    }

    bool isGiven() const { return state_->value.has_value(); }
    // Only once given.
    const T& value() const { return *state_->value; }

    struct Awaiter {
        std::shared_ptr<State> state;
        bool await_ready() const noexcept { return state->value.has_value(); }
        void await_suspend(std::coroutine_handle<> flow) {
            state->waiting.push_back({flow, &async_result::resumerOfThisThread()});
        }
        T await_resume() const { return *state->value; }
    };
    Awaiter operator co_await() const { return Awaiter{state_}; }

private:
    std::shared_ptr<State> state_;
};
