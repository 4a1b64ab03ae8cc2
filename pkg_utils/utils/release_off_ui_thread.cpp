/*
 * Compares the calling thread with the one the application object lives in, and from that either
 * queues the callback on the pool or calls it inline.
 */
#include "pkg_utils/utils/release_off_ui_thread.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

#include "pkg_utils/utils/worker_pool.h"

namespace release_off_ui_thread {

void run(std::function<void()> release) {
    const QCoreApplication* app = QCoreApplication::instance();
    if (app && QThread::currentThread() == app->thread()) workerPool()->start(std::move(release));
    else release();
}

}  // namespace release_off_ui_thread
