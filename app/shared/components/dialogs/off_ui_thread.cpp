#include "app/shared/components/dialogs/off_ui_thread.h"

#include <future>
#include <memory>
#include <stdexcept>

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QThreadPool>

#include "app/shared/utils/logger.h"
#include "pkg_utils/utils/worker_pool.h"

namespace OffUiThread {

void run(QObject* receiver, std::function<void()> work,
         std::function<void(std::exception_ptr failure)> done) {
    QPointer<QObject> guard(receiver);
    workerPool()->start([guard, work = std::move(work), done = std::move(done)] {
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

void postToThreadOf(QObject* owner, std::function<void()> work) {
    if (!owner || QThread::currentThread() == owner->thread()) {
        work();
        return;
    }
    // No exception may reach the event loop.
    QMetaObject::invokeMethod(
        owner,
        [work = std::move(work)] {
            try {
                work();
            } catch (const std::exception& e) {
                Logger::saveLogFile(e);
            } catch (...) {
                Logger::saveLogFile(QStringLiteral("Falha desconhecida ao avisar a interface."));
            }
        },
        Qt::QueuedConnection);
}

namespace {

QCoro::Task<> runThenTell(std::function<QCoro::Task<>()> flow, std::shared_ptr<std::promise<void>> ended) {
    std::exception_ptr failure;
    try {
        co_await flow();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) ended->set_exception(failure);
    else ended->set_value();
}

}  // namespace

void awaitOnThreadOf(QObject* owner, std::function<QCoro::Task<>()> flow) {
    if (!owner || QThread::currentThread() == owner->thread())
        throw std::logic_error("a flow of this thread cannot be waited for on it");
    auto ended = std::make_shared<std::promise<void>>();
    std::future<void> outcome = ended->get_future();
    QMetaObject::invokeMethod(
        owner, [flow = std::move(flow), ended]() mutable { runThenTell(std::move(flow), ended); },
        Qt::QueuedConnection);
    outcome.get();
}

}  // namespace OffUiThread
