#include "app/modules/backup/utils/ui_thread_call.h"

#include <QCoreApplication>
#include <QThread>
#include <exception>

namespace UiThreadCall {

void run(const std::function<void()>& work) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        work();
        return;
    }
    std::exception_ptr failure;
    // No exception may cross the queued call: it is carried back and rethrown here.
    QMetaObject::invokeMethod(
        app,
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

}  // namespace UiThreadCall
