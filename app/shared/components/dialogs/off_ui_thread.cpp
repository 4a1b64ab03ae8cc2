#include "app/shared/components/dialogs/off_ui_thread.h"

#include <QCoreApplication>
#include <QPointer>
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

}  // namespace OffUiThread
