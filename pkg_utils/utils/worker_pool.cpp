#include "pkg_utils/utils/worker_pool.h"

#include <algorithm>

#include <QThread>
#include <QThreadPool>

namespace {

// Destroyed at exit like Qt's own global pool, waiting for the work still running.
class SizedPool : public QThreadPool {
public:
    explicit SizedPool(int minimumThreads) { setMaxThreadCount(std::max(QThread::idealThreadCount(), minimumThreads)); }
};

}  // namespace

QThreadPool* workerPool() {
    static SizedPool pool(8);
    return &pool;
}

QThreadPool* computePool() {
    static SizedPool pool(2);
    return &pool;
}
