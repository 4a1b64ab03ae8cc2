#pragma once

#include <QCoroTask>
#include <QException>
#include <QFuture>
#include <QFutureWatcher>
#include <chrono>
#include <functional>
#include <optional>
#include <type_traits>

#include "app/shared/extensions/async_result.h"
#include "app/shared/extensions/timeout_helper_state.h"
#include "app/shared/time/app_timer.h"
#include "pkg_utils/exceptions/timeout_exception.h"

namespace FutureExtension {

// Called when a period ends without an answer; it may set state.keepWaiting to ask for one
// more period. A synchronous callback returns QtFuture::makeReadyFuture().
using TimeoutCallback = std::function<QFuture<void>(TimeoutHelperState&)>;

namespace detail {

// Resumes once `operation` finishes, `other` finishes or the time (on the application's
// clock) runs out; true when the operation finished (it wins a tie).
template <class T>
QCoro::Task<bool> finishesFirst(QFuture<T> operation, std::optional<std::chrono::milliseconds> timeout,
                                std::optional<QFuture<void>> other) {
    if (operation.isFinished()) co_return true;
    if (other && other->isFinished()) co_return false;
    AsyncResult<bool> first;
    QFutureWatcher<T> operationWatcher;
    QObject::connect(&operationWatcher, &QFutureWatcherBase::finished, [first] { first.give(true); });
    operationWatcher.setFuture(operation);
    QFutureWatcher<void> otherWatcher;
    if (other) {
        QObject::connect(&otherWatcher, &QFutureWatcherBase::finished, [first] { first.give(false); });
        otherWatcher.setFuture(*other);
    }
    AppTimer timer;
    if (timeout) {
        timer.setSingleShot(true);
        QObject::connect(&timer, &AppTimer::timeout, [first] { first.give(false); });
        timer.start(static_cast<int>(timeout->count()));
    }
    co_await first;
    co_return operation.isFinished();
}

// The value or the failure of a finished future. Work started with QtConcurrent reports
// its failures wrapped; they are unwrapped so callers catch the original exception.
template <class T>
T outcome(QFuture<T> future) {
    try {
        if constexpr (std::is_void_v<T>) {
            future.waitForFinished();
        } else {
            return future.result();
        }
    } catch (const QUnhandledException& wrapped) {
        if (wrapped.exception()) std::rethrow_exception(wrapped.exception());
        throw;
    }
}

}  // namespace detail

// Waits for `operation` in periods of `timeout`. At the end of a quiet period the callback
// (when given and no one asked to keep waiting) runs, racing the operation; then, unless
// state.keepWaiting is set, the wait fails with TimeoutException "A operação excedeu o
// tempo limite.". Otherwise the flag is cleared and another full period starts. The
// operation is never cancelled: a late result is dropped. The flow awaits it; `state` must
// outlive the task.
template <class T>
QCoro::Task<T> withTimeout(QFuture<T> operation, std::chrono::milliseconds timeout, TimeoutHelperState& state,
                           TimeoutCallback onTimeoutCallback = {}) {
    for (;;) {
        if (co_await detail::finishesFirst(operation, timeout, std::nullopt)) {
            co_return detail::outcome(operation);
        }
        if (onTimeoutCallback && !state.keepWaiting) {
            const QFuture<void> callback = onTimeoutCallback(state);
            if (co_await detail::finishesFirst(operation, std::nullopt, std::optional<QFuture<void>>(callback))) {
                co_return detail::outcome(operation);
            }
            detail::outcome(callback);
        }
        if (!state.keepWaiting) {
            throw TimeoutException(QStringLiteral("A operação excedeu o tempo limite."));
        }
        state.keepWaiting = false;
    }
}

}  // namespace FutureExtension
