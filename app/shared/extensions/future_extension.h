#pragma once

#include <QEventLoop>
#include <QException>
#include <QFuture>
#include <QFutureWatcher>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>
#include <type_traits>

#include "app/shared/extensions/timeout_helper_state.h"
#include "pkg_utils/exceptions/timeout_exception.h"

namespace FutureExtension {

// Called when a period ends without an answer; it may set state.keepWaiting to ask for one
// more period. A synchronous callback returns QtFuture::makeReadyFuture().
using TimeoutCallback = std::function<QFuture<void>(TimeoutHelperState&)>;

namespace detail {

// Runs the calling thread's events until `operation` finishes, `other` finishes or the
// time runs out; true when the operation finished (it wins a tie).
template <class T>
bool finishesFirst(const QFuture<T>& operation, std::optional<std::chrono::milliseconds> timeout,
                   const QFuture<void>* other) {
    if (operation.isFinished()) return true;
    if (other != nullptr && other->isFinished()) return false;
    QEventLoop loop;
    QFutureWatcher<T> operationWatcher;
    QObject::connect(&operationWatcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    operationWatcher.setFuture(operation);
    QFutureWatcher<void> otherWatcher;
    if (other != nullptr) {
        QObject::connect(&otherWatcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        otherWatcher.setFuture(*other);
    }
    QTimer timer;
    if (timeout) {
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(*timeout);
    }
    loop.exec();
    return operation.isFinished();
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
// operation is never cancelled: a late result is dropped. Events of the calling thread keep
// running while it waits.
template <class T>
T withTimeout(QFuture<T> operation, std::chrono::milliseconds timeout, TimeoutHelperState& state,
              const TimeoutCallback& onTimeoutCallback = {}) {
    for (;;) {
        if (detail::finishesFirst(operation, timeout, nullptr)) {
            return detail::outcome(operation);
        }
        if (onTimeoutCallback && !state.keepWaiting) {
            const QFuture<void> callback = onTimeoutCallback(state);
            if (detail::finishesFirst(operation, std::nullopt, &callback)) {
                return detail::outcome(operation);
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
