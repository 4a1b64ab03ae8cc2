#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QString>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <thread>

#include "app/shared/time/testdata/manual_clock.h"
#include "pkg_utils/exceptions/app_exception.h"

// What the marketplace's tests share.
namespace IFoodTeste {

// Runs `work` on a worker, as the services run, on a manual clock that moves only while the
// worker waits on it, straight to the end of each wait; gives the waits in order. A worker still
// running after `prazoMs` of real time is stuck for good (it would hold the join, and the test,
// until the test runner's time-out): the run stops there with the reason.
inline QList<qint64> noRelogio(const std::function<void()>& work, int prazoMs = 60000) {
    ManualClock clock;
    std::atomic<bool> done{false};
    std::exception_ptr failure;
    std::thread worker([&] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        done = true;
    });
    QList<qint64> esperas;
    QDeadlineTimer deadline(prazoMs);
    while (!done && !deadline.hasExpired()) {
        // The worker's waits reach this thread as posted calls (starting its timer, then deleting
        // it): posted events are delivered here, as the clock itself does, never a turn of the loop.
        QCoreApplication::sendPostedEvents();
        if (clock.pending() == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        esperas << clock.dueIn().first();
        clock.advance(int(esperas.last()));
    }
    if (!done) {
        std::fprintf(stderr, "The marketplace's work on the manual clock did not end within %d ms (%lld waits so far)\n",
                     prazoMs, static_cast<long long>(esperas.size()));
        std::fflush(stderr);
        std::abort();
    }
    worker.join();
    // The last wait's timer deletion, while this clock still lives.
    QCoreApplication::sendPostedEvents();
    if (failure) std::rethrow_exception(failure);
    return esperas;
}

// The operator's text of what `call` failed with.
inline QString textoDe(const std::function<void()>& call) {
    try {
        call();
    } catch (const AppException& e) {
        return e.text();
    }
    return QStringLiteral("(sem falha)");
}

}  // namespace IFoodTeste
