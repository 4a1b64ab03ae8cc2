#include <gtest/gtest.h>

#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <memory>

#include "pkg_utils/utils/release_off_ui_thread.h"
#include "pkg_utils/utils/worker_pool.h"

namespace release_off_ui_thread_test {

// Tells which thread destroyed it; a moved-from one tells nothing.
struct Marca {
    explicit Marca(std::shared_ptr<std::atomic<QThread*>> lugar) : onde(std::move(lugar)) {}
    Marca(Marca&&) = default;
    std::shared_ptr<std::atomic<QThread*>> onde;
    ~Marca() {
        if (onde) onde->store(QThread::currentThread());
    }
};

// Given on the interface thread, a value is destroyed on a worker; given on a worker, it is
// destroyed there before the call returns, without waiting for another worker.
TEST(ReleaseOffUiThreadTest, TheInterfaceThreadHandsTheValueToAWorkerAndAWorkerDropsItAtOnce) {
    const auto daInterface = std::make_shared<std::atomic<QThread*>>(nullptr);
    releaseOffUiThread(Marca{daInterface});
    workerPool()->waitForDone();
    ASSERT_NE(daInterface->load(), nullptr);
    EXPECT_NE(daInterface->load(), QThread::currentThread());

    const auto doWorker = std::make_shared<std::atomic<QThread*>>(nullptr);
    std::atomic<bool> antesDeVoltar = false;
    workerPool()->start([&] {
        releaseOffUiThread(Marca{doWorker});
        antesDeVoltar = doWorker->load() == QThread::currentThread();
    });
    workerPool()->waitForDone();
    EXPECT_TRUE(antesDeVoltar);
}

}  // namespace release_off_ui_thread_test
