#include "pkg_utils/utils/worker_pool.h"

#include <algorithm>

#include <QThread>
#include <QThreadPool>

QThreadPool* workerPool() {
    // Destroyed at exit like Qt's own global pool, waiting for the work still running.
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(std::max(QThread::idealThreadCount(), 8));
        return true;
    }();
    (void)sized;
    return &pool;
}
