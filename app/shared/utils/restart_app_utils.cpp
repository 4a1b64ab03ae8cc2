/*
 * Keeps one process-wide rebuild callback behind a mutex and runs it on the application's thread:
 * directly when the caller is already there, or when no application object exists, otherwise
 * through the event loop.
 */
#include "app/shared/utils/restart_app_utils.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

#include "pkg_utils/exceptions/app_exception.h"

namespace restart_app_utils {

QMutex& handlerMutex() {
    static QMutex mutex;
    return mutex;
}

RestartAppUtils::Handler& handler() {
    static RestartAppUtils::Handler current;
    return current;
}

}  // namespace restart_app_utils

void RestartAppUtils::setHandler(Handler handler) {
    QMutexLocker lock(&restart_app_utils::handlerMutex());
    restart_app_utils::handler() = std::move(handler);
}

void RestartAppUtils::restart() {
    // Copied under the lock but run after its release: the mutex is not recursive, so a rebuild
    // that calls setHandler() would deadlock.
    Handler rebuild;
    {
        QMutexLocker lock(&restart_app_utils::handlerMutex());
        rebuild = restart_app_utils::handler();
    }
    if (!rebuild) throw AppException(QStringLiteral("Não foi possível reiniciar o aplicativo."));
    QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread()) {
        // Returns before the rebuild has run.
        QMetaObject::invokeMethod(app, std::move(rebuild), Qt::QueuedConnection);
        return;
    }
    rebuild();
}
