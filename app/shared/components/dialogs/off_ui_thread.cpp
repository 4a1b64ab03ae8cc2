#include "app/shared/components/dialogs/off_ui_thread.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

namespace OffUiThread {

void run(QObject* receiver, std::function<void()> work,
         std::function<void(std::exception_ptr failure)> done) {
    QPointer<QObject> guard(receiver);
    QThreadPool::globalInstance()->start([guard, work = std::move(work), done = std::move(done)] {
        std::exception_ptr failure;
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
        // Posted to the application object, which outlives every receiver; the receiver is
        // checked on the user-interface thread, where it can only be deleted.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [guard, done, failure] {
                if (guard && done) done(failure);
            },
            Qt::QueuedConnection);
    });
}

AsyncResult<std::exception_ptr> outcomeOf(std::function<void()> work) {
    AsyncResult<std::exception_ptr> outcome;
    run(QCoreApplication::instance(), std::move(work),
        [outcome](std::exception_ptr failure) { outcome.give(failure); });
    return outcome;
}

void runOnThreadOf(QObject* owner, const std::function<void()>& work) {
    if (!owner || QThread::currentThread() == owner->thread()) {
        work();
        return;
    }
    std::exception_ptr failure;
    // No exception may cross the queued call: it is carried back and rethrown here.
    QMetaObject::invokeMethod(
        owner,
        [&work, &failure] {
            try {
                work();
            } catch (...) {
                failure = std::current_exception();
            }
        },
        Qt::BlockingQueuedConnection);
    if (failure) std::rethrow_exception(failure);
}

}  // namespace OffUiThread
