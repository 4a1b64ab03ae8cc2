#include "testing/pending_work.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThreadPool>

#include "pkg_utils/utils/worker_pool.h"
#include "testing/screen_testing.h"

namespace PendingWork {
namespace {

void runQueued() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

bool endWithin(int limitMs) {
    QElapsedTimer waited;
    waited.start();
    // A worker may be waiting on this thread, so its events go on meanwhile.
    bool done = false;
    do {
        runQueued();
        const bool workers = workerPool()->waitForDone(10);
        done = computePool()->waitForDone(10) && workers;
    } while (!done && waited.elapsed() < limitMs);
    // What the last ones handed back, and what that starts in turn.
    for (int round = 0; round < 3; ++round) runQueued();
    return done;
}

bool endAfterFailure(int limitMs) {
    ScreenTest::stopWatching();
    return endWithin(limitMs);
}

}  // namespace PendingWork
